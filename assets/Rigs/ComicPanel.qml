import QtQuick
import Kit

// One frame of the opening comic, with its caption in a strip along the bottom.
Item {
    id: panel

    property string caption

    x: 20; width: 500
    clip: true

    Rectangle {
        anchors.bottom: parent.bottom
        z: 1; width: parent.width; height: 48
        color: Theme.paper; border.color: Theme.ink; border.width: 3
        Label { anchors.centerIn: parent; text: panel.caption; size: 21 }
    }
    Rectangle {
        anchors.fill: parent
        z: 1; color: "transparent"; border.color: Theme.ink; border.width: 4
    }
}
