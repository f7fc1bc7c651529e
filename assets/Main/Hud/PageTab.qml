import QtQuick
import Kit

// A tab that stands on the card's top edge; the selected one is of a piece with the card.
TapArea {
    id: tab

    property alias text: label.text
    property alias source: picture.source
    property bool selected: false

    width: 92
    height: Theme.touch

    Item {
        width: tab.width; height: tab.height - (tab.selected ? 0 : 3)
        clip: true

        Box {
            y: tab.selected ? 6 : 12; width: tab.width; height: 60
            radius: 14; outline: Theme.outline; color: tab.selected ? Theme.paper : Theme.wood

            Sprite { id: picture; x: 11; y: tab.selected ? 7 : 4; width: 24; height: 24 }
            Title { id: label; x: 39; y: picture.y; height: 24; size: 20; color: tab.selected ? Theme.ink : Theme.brown }
        }
    }
}
