import QtQuick
import Kit

// A short message that fades away. It takes no taps.
Box {
    anchors { centerIn: parent; verticalCenterOffset: -40 }
    width: line.width + 84
    height: line.height + 28
    radius: 24
    color: Theme.paper
    outline: Theme.outline

    Sprite { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32; source: "ICON/ui/exclaim" }
    Label {
        id: line
        objectName: "TongzhiText"
        x: 58; y: 14
        width: Math.min(400, Math.ceil(implicitWidth))
        wrap: true
    }
}
