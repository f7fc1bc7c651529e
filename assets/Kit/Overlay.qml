import QtQuick
import Inkyears

// Dims what lies behind a dialog and swallows its taps. Name it to use it as a button.
TapArea {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle { id: shade; anchors.fill: parent; color: Theme.dim }
}
