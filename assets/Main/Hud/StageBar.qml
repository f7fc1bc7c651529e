import QtQuick
import Kit

// One stage of a chapter: what is done, over a paler share that will be done by the end of the hour.
Item {
    id: bar

    property alias doneName: done.objectName
    property alias expectedName: expected.objectName
    property alias text: label.text
    property color tint: Theme.teal

    height: 24

    Bar { id: expected; anchors.fill: parent; tint: Qt.tint(bar.tint, "#A0FFFFFF") }
    Bar { id: done; anchors.fill: parent; tint: bar.tint; color: "transparent" }
    Title { id: label; anchors.fill: parent; size: 15; centred: true }
}
