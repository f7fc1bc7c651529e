import QtQuick
import Kit

// Worth two stars in a rating.
Sprite { width: 22; height: 22; source: "ICON/ui/moon" }
