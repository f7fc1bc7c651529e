import QtQuick
import Kit

// A mole, which rises from its feet.
SpriteButton {
    x: 20; y: 30
    transformOrigin: Item.Bottom
    source: "SmallGame/mole"

    Sprite { objectName: "hited"; visible: false; source: "SmallGame/mole_dazed" }
}
