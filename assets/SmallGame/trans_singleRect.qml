import QtQuick
import Kit

// One cell of the tile board.
TapArea {
    property alias color: ground.color

    width: 48
    height: 48

    Box { id: ground; anchors.fill: parent; radius: 8; outline: picture.source === "" ? 0 : 2; opacity: picture.source === "" ? 0.6 : 1 }
    Sprite { id: picture; objectName: "img"; anchors { fill: parent; margins: 4 } }
    Title { objectName: "txt"; x: 3; size: 15; color: Theme.muted }
}
