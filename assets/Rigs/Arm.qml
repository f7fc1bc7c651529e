import QtQuick
import Kit

// A Person's arm, hung from the shoulder. Whatever the hand holds stays upright.
Item {
    id: arm

    property string who
    property real elbow
    property string prop
    property real propAngle

    Sprite { source: `Rigs/${arm.who}/arm`; x: -15; y: -15; mirror: arm.x < 0 }
    Item {
        y: 36; rotation: arm.elbow
        Sprite { source: `Rigs/${arm.who}/forearm`; x: -15; y: -15 }
        Item {
            y: 36
            Sprite {
                anchors.centerIn: parent
                source: arm.prop
                rotation: arm.propAngle - arm.rotation - arm.elbow
            }
            Sprite { anchors.centerIn: parent; source: "Rigs/hand" }
        }
    }
}
