import QtQuick
import Kit

// A book type to choose.
View {
    component: "BookTypeSingleView"
    width: 106; height: 52

    Card {
        id: card
        objectName: "img"
        anchors.fill: parent

        Sprite { objectName: "img_icon"; x: 7; y: 6; width: 40; height: 40 }
        Label {
            objectName: "txt_name"
            x: 48; width: 52; height: parent.height
            centred: true; color: card.selected ? Theme.ink : Theme.muted
        }
    }
}
