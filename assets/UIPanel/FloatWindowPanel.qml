import QtQuick
import Kit

// The toast. It takes no taps.
Panel {
    readonly property real showTime: 1.2

    component: "FloatWindowPanel"

    Box {
        objectName: "trans_content"
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        width: line.contentWidth + 48
        height: line.contentHeight + 28
        radius: 24
        color: "#F23D2315"
        outline: Theme.outline
        outlineColor: Theme.gold

        Label {
            id: line
            objectName: "txt_content"
            anchors.centerIn: parent
            width: 440
            color: Theme.paper
            wrap: true; rich: true; centred: true
        }
    }
}
