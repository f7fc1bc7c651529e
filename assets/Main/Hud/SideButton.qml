import QtQuick
import Kit

// A small round button at the edge of the screen, with its caption on a tag.
TapArea {
    id: button

    property alias source: picture.source
    property alias iconName: picture.objectName
    property alias iconSize: picture.width
    property alias text: label.text
    property alias labelName: label.objectName
    property alias tagColor: tag.color

    width: 56
    height: 62

    Box { x: 2; y: 3; width: 52; height: 52; radius: 26; color: Theme.shadow }
    Box { x: 2; width: 52; height: 52; radius: 26; outline: Theme.outline; color: Theme.paper; color2: Theme.cream }
    Sprite { id: picture; x: 28 - width / 2; y: 23 - width / 2; width: 38; height: width }
    Box {
        id: tag
        x: 1; y: 41; width: 54; height: 21
        radius: 10; outline: 2; color: Theme.brown

        Title { id: label; anchors { fill: parent; leftMargin: 3; rightMargin: 3 } size: 15; centred: true; color: Theme.white }
    }
}
