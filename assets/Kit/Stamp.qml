import QtQuick
import Inkyears

// A word stamped askew in red ink.
Box {
    id: stamp

    property alias text: label.text

    width: label.implicitWidth + 22
    height: 38
    radius: 8
    rotation: -10
    color: "#C0FFF9F2"
    outline: Theme.outline
    outlineColor: Theme.red

    Title { id: label; anchors.centerIn: parent; size: 22; color: stamp.outlineColor }
}
