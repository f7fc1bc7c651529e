import QtQuick
import Kit

// A bulb that floats up from the writer. Like everything in a house, it is drawn at double size.
Sprite {
    property real gravityScale: 0
    property real unitsPerMetre: 55
    width: 80; height: 80
    source: "ICON/ui/bulb"
}
