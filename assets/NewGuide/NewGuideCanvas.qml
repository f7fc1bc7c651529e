import QtQuick
import Kit
import Inkyears

// The tutorial's overlay: a shade for a forced step, a tapping finger and a tip. Code lifts the pointed-at thing,
// the finger and the tip above the shade, and places them.
Panel {
    component: "NewGuideCanvas"

    Item {
        objectName: "obj_darkBg"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "#E0201008" }
        Blocker { anchors.fill: parent }
    }

    // Stands on the target; the hand's fingertip is at its centre.
    Item {
        objectName: "obj_focus"
        width: 2; height: 2
        visible: false

        Figure {
            objectName: "obj_anim"
            x: -48; y: -48; width: 96; height: 96
            autoplay: "tap"

            Item {
                id: hand
                width: 96; height: 96

                Rectangle {
                    id: ring
                    x: 48 - width / 2; y: 48 - height / 2; width: 40; height: 40; radius: width / 2
                    color: "transparent"; border.color: Theme.white; border.width: 3; opacity: 0
                }
                Sprite { x: 8; y: 46; width: 96; height: 96; source: "ICON/ui/finger" }
            }
            Clip {
                name: "tap"; duration: 1.0
                Sway { target: hand; property: "y"; values: [16, 0, 0, 16]; times: [0, 0.35, 0.55, 1] }
                Sway { target: ring; property: "opacity"; values: [0, 0, 0.9, 0]; times: [0, 0.35, 0.45, 0.8] }
                Sway { target: ring; property: "width"; values: [20, 20, 30, 64]; times: [0, 0.35, 0.45, 0.8] }
            }
        }
    }

    Frame {
        objectName: "obj_tips"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240; width: 456; height: 104
        radius: 22; color: Theme.ink; outlineColor: Theme.cream
        visible: false

        Sprite { x: 16; y: 28; width: 48; height: 48; source: "ICON/ui/bulb" }
        Label {
            objectName: "tmp_guideTips"
            x: 76; y: 8; width: 364; height: 88
            size: 22; color: Theme.cream; wrap: true; rich: true
        }
    }
}
