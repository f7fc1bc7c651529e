import QtQuick
import Kit

// Worth three stars in a rating.
Sprite { width: 22; height: 22; source: "ICON/ui/sun" }
