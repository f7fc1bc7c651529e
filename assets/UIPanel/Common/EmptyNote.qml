import QtQuick
import Kit

// Stands in the middle of a list that has nothing in it.
Column {
    property alias source: picture.source
    property alias text: label.text

    anchors.centerIn: parent
    spacing: 12

    Sprite { id: picture; x: 90; width: 120; height: 120; opacity: 0.6 }
    Label { id: label; width: 300; centred: true; color: Theme.muted }
}
