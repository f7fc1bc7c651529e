import QtQuick
import Kit

// An item that an upgrade consumes, with the count held against the count required.
View {
    id: cell

    property bool lacking: false

    component: "RequiredItemView"
    width: 96
    height: 112

    ItemCell { x: 6; iconName: "img_icon" }
    Title { objectName: "tmp_count"; y: 86; width: 96; height: 26; size: 20; centred: true; color: cell.lacking ? Theme.red : Theme.deepGreen }
    TapArea { objectName: "btn"; anchors.fill: parent }
}
