import QtQuick
import Kit

// One flying comment.
Label {
    height: 40
    fit: false
    style: Text.Outline
    styleColor: Theme.ink

    Box { z: -1; anchors { fill: parent; leftMargin: -14; rightMargin: -14 } radius: 20; color: "#903D2315" }
}
