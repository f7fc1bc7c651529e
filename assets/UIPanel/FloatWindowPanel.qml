import QtQuick
import Kit

// The toast. It takes no taps.
Panel {
    readonly property real showTime: 1.2

    component: "FloatWindowPanel"

    Box {
        objectName: "trans_content"
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        width: line.width + 48
        height: line.height + 28
        radius: 24
        color: "#F23D2315"
        outline: Theme.outline
        outlineColor: Theme.gold

        Label {
            id: line
            objectName: "txt_content"
            anchors.centerIn: parent
            width: Math.min(440, Math.ceil(implicitWidth))
            color: Theme.paper
            wrap: true; rich: true; centred: true
        }
    }
}
