import QtQuick
import Kit

// The framed 400 x 260 set of an activity, scaled to fit its parent.
Item {
    width: 400; height: 260
    anchors.centerIn: parent
    scale: Math.min(parent.width / width, parent.height / height)
    clip: true

    Rectangle {
        anchors.fill: parent
        z: 1; color: "transparent"; border.color: Theme.ink; border.width: 3
    }
}
