import QtQuick
import Inkyears

// A whole screen of warm paper that takes every tap.
Blocker {
    property alias color: sheet.color

    width: 540
    height: 960

    Rectangle { id: sheet; anchors.fill: parent; color: Theme.cream }
}
