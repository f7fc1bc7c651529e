import QtQuick
import Kit

// An endless row of cards, one card wide. Code adds the cards to the row and widens it.
Scroll {
    id: carousel

    property string component: "LunBoCtrl"
    property real singleWidth: 375
    property real gridStartPos: -singleWidth / 2

    width: singleWidth
    height: 160
    horizontal: true
    bounded: false

    Item { objectName: "trans_grid"; width: carousel.singleWidth; height: carousel.height }
}
