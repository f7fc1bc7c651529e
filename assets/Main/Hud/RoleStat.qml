import QtQuick
import Kit

// One of the writer's figures on the role page. A tap explains it.
TapArea {
    id: tile

    property string component: "TheSingleView"
    property alias source: picture.source
    property alias caption: captionLabel.text
    property alias labelName: value.objectName
    property alias color: ground.color

    width: 246
    height: 46

    Well { id: ground; anchors.fill: parent; radius: 12 }
    Sprite { id: picture; x: 8; y: 5; width: 36; height: 36 }
    Label { id: captionLabel; x: 50; height: tile.height; size: 18; color: Theme.muted }
    Title {
        id: value
        anchors { left: captionLabel.right; right: parent.right; leftMargin: 6; rightMargin: 12 }
        height: tile.height; horizontalAlignment: Text.AlignRight; text: "0"
    }
}
