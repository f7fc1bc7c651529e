import QtQuick
import Kit

// A molehill's opening; moles are its child nodes.
Item {
    width: 140
    height: 150

    Sprite { y: 116; source: "SmallGame/hole" }
}
