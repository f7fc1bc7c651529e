import QtQuick
import Inkyears

// A progress bar, with a text over it if wanted; `fill` runs from 0 to 1.
Box {
    id: bar

    property real fill: 0
    property color tint: Theme.teal
    property alias text: label.text

    width: 190
    height: 18
    radius: height / 2
    color: Theme.track
    outline: 2

    Box {
        id: filled
        visible: bar.fill > 0
        width: Math.round(Math.max(bar.height, bar.width * Math.min(1, bar.fill))); height: bar.height
        radius: bar.radius; outline: 2; color: bar.tint

        Box { x: 7; y: 4; width: filled.width - 14; height: Math.max(2, bar.height / 5); radius: 2; color: "#80FFFFFF" }
    }
    Title { id: label; anchors.fill: parent; size: Math.max(15, bar.height - 8); centred: true }
}
