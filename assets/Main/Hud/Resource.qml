import QtQuick
import Kit

// A resource in the top bar: its icon and its amount on a pill. A tap explains it.
TapArea {
    id: tile

    property string component: "TheSingleView"
    property alias source: picture.source
    property alias text: label.text
    property alias labelName: label.objectName

    height: Theme.touch

    Box { x: 14; y: 6; width: tile.width - 14; height: 32; radius: 16; outline: 2; color: Theme.cream }
    Sprite { id: picture; y: 3; width: 38; height: 38 }
    Title { id: label; x: 38; y: 6; width: tile.width - 70; height: 32; size: 22; centred: true; text: "0" }
}
