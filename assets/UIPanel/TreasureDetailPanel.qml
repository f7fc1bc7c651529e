import QtQuick
import Kit
import "../GoldFinger"

// One treasure: its story, its effects and the cost of its next star.
Panel {
    id: panel

    property int rarity

    component: "TreasureDetailPanel"

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        titleName: "tmp_name"
        width: 456
        height: 660

        RarityGlow { width: 160; height: 160; rarity: panel.rarity }
        Sprite { objectName: "img_icon"; x: 20; y: 12; width: 120; height: 120 }
        Row { objectName: "trans_grid_star"; x: 80 - width / 2; y: 132 }
        Badge { x: 176; tone: "brown"; text: panel.rarity === 5 ? "五星圣遗物" : panel.rarity === 4 ? "四星圣遗物" : "三星圣遗物" }
        Label { objectName: "txt_des"; x: 176; y: 36; width: 232; height: 124; size: 18; wrap: true; fit: true; color: Theme.muted }

        Heading { y: 172; text: "基础效果" }
        Well {
            y: 206; width: parent.width; height: 72
            Label { objectName: "txt_baseEffects"; anchors.fill: parent; rich: true; centred: true }
        }
        Heading { y: 284; text: "额外效果" }
        Well {
            y: 318; width: parent.width; height: 52
            Label { objectName: "txt_extraEffects"; anchors.fill: parent; rich: true; centred: true }
        }
        Row { objectName: "trans_grid_requires"; y: 392; anchors.horizontalCenter: parent.horizontalCenter; spacing: 28 }
        Column {
            objectName: "obj_topLevel"
            y: 410; anchors.horizontalCenter: parent.horizontalCenter; spacing: 12
            Sprite { anchors.horizontalCenter: parent.horizontalCenter; source: "ICON/ui/crown" }
            Stamp { text: "已达最高等级" }
        }
        Button { objectName: "btn_upgrade"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 220; tone: "gold" }
    }
}
