import QtQuick
import Kit

// The green plus beside a resource, which leads to where more is to be had.
TapArea {
    width: Theme.touch
    height: Theme.touch

    Box {
        anchors.centerIn: parent
        width: 26; height: 26; radius: 13; outline: 2; color: Theme.green

        Box { anchors.centerIn: parent; width: 14; height: 4; radius: 2; color: Theme.white }
        Box { anchors.centerIn: parent; width: 4; height: 14; radius: 2; color: Theme.white }
    }
}
