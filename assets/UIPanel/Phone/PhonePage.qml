import QtQuick
import Kit

// A full page of the phone's screen that covers the home screen and takes its taps: a coloured header with a way
// back and a title, over warm paper.
Blocker {
    id: page

    property alias title: titleLabel.text
    property alias titleName: titleLabel.objectName
    property alias backName: back.objectName
    property color headerColor: Theme.teal
    default property alias content: body.data

    anchors.fill: parent

    Box { anchors.fill: parent; radius: 40; color: Theme.paper }
    Box {
        y: 0; width: page.width; height: 104; radius: 40
        color: page.headerColor; color2: Qt.darker(page.headerColor, 1.12)
    }
    Rectangle { y: 64; width: page.width; height: 40; color: Qt.darker(page.headerColor, 1.12) }
    Rectangle { y: 104; width: page.width; height: 2.5; color: Theme.ink }
    SpriteButton { id: back; x: 12; y: 52; width: 48; height: 48; source: "ICON/ui/arrow_left" }
    Title { id: titleLabel; x: 68; y: 52; width: page.width - 136; height: 48; size: 26; color: Theme.white; centred: true }
    Item { id: body; y: 106; width: page.width; height: page.height - 106 }
}
