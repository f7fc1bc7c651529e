import QtQuick
import Kit

// An item that an upgrade consumes, with the count held against the count required.
View {
    id: cell

    property bool lacking: false

    component: "RequiredItemView"
    width: 96
    height: 112

    ItemCell {
        x: 6
        // Code draws the icon at 1.5, and a house deed at 2.3, which still fits the frame.
        Sprite { objectName: "img_icon"; anchors.centerIn: parent; width: 34; height: 34 }
    }
    Title { objectName: "tmp_count"; y: 86; width: 96; height: 26; size: 20; centred: true; color: cell.lacking ? Theme.red : Theme.deepGreen }
    TapArea { objectName: "btn"; anchors.fill: parent }
}
