import QtQuick
import Kit

// An app on the phone's home screen: a glossy rounded tile with its picture, and its name below.
TapArea {
    id: app

    property alias source: picture.source
    property alias text: label.text
    property color color: Theme.teal
    property color color2: Qt.darker(color, 1.25)
    default property alias extras: tile.data

    width: 76
    height: 104

    Box { x: 0; y: 4; width: 76; height: 76; radius: 22; color: Theme.shadow }
    Box {
        id: tile
        width: 76; height: 76; radius: 22
        scale: app.pressed ? 0.94 : 1
        outline: Theme.outline
        color: app.color; color2: app.color2

        Box { x: 10; y: 6; width: 56; height: 18; radius: 9; color: "#55FFFFFF" }
        Sprite { id: picture; anchors.centerIn: parent; width: 54; height: 54 }
    }
    Label {
        id: label
        y: 80; width: app.width; height: 24
        size: 16; centred: true; color: Theme.ink
    }
}
