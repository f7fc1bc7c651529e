import QtQuick
import Kit

// A tag on the poster's corner that leads to the outside site.
IconButton { x: 56; y: 84; width: 80; source: "ICON/ui/link" }
