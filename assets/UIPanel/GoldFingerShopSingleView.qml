import QtQuick
import Kit
import "../GoldFinger"

// One offer of the gold-finger shop.
View {
    id: cell

    property int rarity

    component: "GoldFingerShopSingleView"
    width: 136
    height: 152

    Card {
        objectName: "btn_buy"
        anchors.fill: parent

        RarityGlow { x: 8; y: 8; width: 120; height: 80; rarity: cell.rarity }
        Sprite { objectName: "img_item"; x: 34; y: 14; width: 68; height: 68 }
        Title { objectName: "tmp_num"; x: 62; y: 62; width: 60; size: 18; horizontalAlignment: Text.AlignRight }
        Label { objectName: "txt_name"; x: 6; y: 92; width: 124; height: 24; size: Theme.small; centred: true }
        Amount { x: 8; y: 118; size: 18; source: "ICON/ui/gold_finger"; iconName: "obj_jsz"; labelName: "txt_price" }
        Label {
            objectName: "tmp_timesLeft"
            x: 62; y: 118; width: 66; height: 28
            size: 15; color: Theme.muted; horizontalAlignment: Text.AlignRight
        }
    }
}
