import QtQuick
import Inkyears
import Kit

// The red banner that carries a title.
Item {
    property alias text: label.text
    property alias labelName: label.objectName

    width: Math.min(400, Math.max(260, label.implicitWidth + 88))
    height: 56

    SvgPicture { anchors.fill: parent; source: "Kit/art/ribbon"; slice: 26 }
    Title {
        id: label
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        size: Theme.title; color: Theme.white; centred: true; font.letterSpacing: 3
    }
}
