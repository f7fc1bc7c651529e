import QtQuick

// The round cross that is a dialog's way out.
SpriteButton {
    width: 48
    height: 48
    source: "Kit/art/close"
}
