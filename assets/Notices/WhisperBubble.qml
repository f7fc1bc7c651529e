import QtQuick
import Kit

// What someone in the crowd says. The root is a point, and the bubble is centred on it.
View {
    id: bubble

    property int characterCountThreshold: 10
    property real paddingX: 32
    property real paddingY: 24
    property alias size: line.size
    readonly property real boxHeight: box.height

    component: "WhisperBubble"
    visible: false

    Box {
        id: box
        objectName: "fitterImage"
        anchors.centerIn: parent
        radius: 18; color: Theme.white; outline: Theme.outline

        Box { z: -1; x: parent.width / 2 - 8; y: parent.height - 10; width: 16; height: 16; rotation: 45; radius: 2; color: Theme.white; outline: Theme.outline }
        Rectangle { x: parent.width / 2 - 6; y: parent.height - 4; width: 12; height: 4.5; color: Theme.white }
    }
    Label { id: line; objectName: "fitterText"; anchors.centerIn: parent; size: 18; wrap: true; fit: true; centred: true }
}
