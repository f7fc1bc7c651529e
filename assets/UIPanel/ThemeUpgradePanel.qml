import QtQuick
import Kit

// A theme card's upgrade: its stars for every book type, the cost, and the two ways to upgrade.
Panel {
    component: "ThemeUpgradePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 860
        titleName: "txt_themeName"

        Item {
            objectName: "trans_themeItemParent"
            x: 10; y: 18; width: 132; height: 204
        }
        Column {
            x: 176; y: 12
            spacing: 8
            Row {
                spacing: 8
                Badge { objectName: "txt_rarity"; tone: "brown"; text: "普通" }
                Badge { objectName: "txt_lv"; tone: "gold"; text: "LV.1" }
            }
            Label { width: 250; height: 96; size: 17; wrap: true; fit: true; color: Theme.muted; text: "升级会给随机几种类型各加一颗星。超级升级加星的类型更多。" }
            IconButton { objectName: "btn_intro"; source: "ICON/ui/question" }
        }
        Well {
            y: 236
            width: parent.width; height: 296
            Column { objectName: "trans_grid"; x: 0; y: 8; spacing: 4 }
        }
        Label { objectName: "txt_recommendedNet"; y: 540; width: parent.width; height: 48; size: 17; wrap: true; fit: true; color: Theme.brown }

        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: 16

            Column {
                spacing: 6
                Amount { anchors.horizontalCenter: parent.horizontalCenter; source: "ICON/item/money"; labelName: "txt_consume" }
                Button { objectName: "btn_upgrade"; width: 200; height: 64; tone: "teal"; text: "升级" }
                Label { width: 200; height: 40; size: 15; color: Theme.muted; centred: true; text: "5～7种类型加星" }
            }
            Column {
                spacing: 6
                Amount { anchors.horizontalCenter: parent.horizontalCenter; source: "ICON/item/money"; labelName: "tmp_superConsume" }
                Item {
                    width: 200; height: 64
                    Button { objectName: "btn_superUpgrade"; anchors.fill: parent; tone: "gold"; text: "超级升级" }
                    Sprite { objectName: "obj_watchAd"; x: 8; y: -10; width: 32; height: 32; source: "ICON/ui/video" }
                    Button {
                        objectName: "btn_LockedSuperUpgrade"; anchors.fill: parent; grey: true; text: ""
                        labelName: "txt_lockedSuperUpRequiredLevel"
                    }
                }
                Label { objectName: "txt_freeAdNum"; width: 200; height: 40; size: 15; color: Theme.muted; centred: true; wrap: true; fit: true }
            }
        }
    }
}
