import QtQuick
import Kit

// A sign that jumps out of the writer and falls back. Like everything in a house, it is drawn at double size.
Sprite {
    property real unitsPerMetre: 110
    width: 72; height: 72
}
