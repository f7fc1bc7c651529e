import QtQuick
import Inkyears

// Says that something is new, from the top right corner of its parent.
Box {
    anchors { right: parent.right; top: parent.top; margins: -4 }
    width: 18
    height: 18
    radius: 9
    color: Theme.red
    outline: 2
}
