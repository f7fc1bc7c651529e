import QtQuick
import Inkyears

// A section's name between two rules.
Item {
    id: heading

    property alias text: label.text

    width: parent.width
    height: 32

    Title { id: label; anchors.centerIn: parent; size: 22; color: Theme.brown }
    Box { id: rule; y: 15; width: (heading.width - label.width) / 2 - 12; height: 3; radius: 2; color: Theme.track }
    Box { x: heading.width - width; y: 15; width: rule.width; height: 3; radius: 2; color: Theme.track }
}
