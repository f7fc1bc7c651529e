import QtQuick
import Inkyears

// A list row or tile that can be tapped and chosen; code sets `selected`.
TapArea {
    id: card

    property string component
    property bool selected: false
    property color color: Theme.cream
    property alias radius: ground.radius

    width: 432
    height: 96

    Box {
        id: ground
        anchors.fill: parent
        radius: 14
        color: card.selected || card.pressed ? Theme.highlight : card.color
        outline: card.selected ? Theme.outline : 0
    }
}
