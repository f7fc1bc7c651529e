import QtQuick
import Kit

// The levels of one game, page by page: what each costs to reach and what it adds to a play.
Panel {
    component: "PlayGameDesPanel"

    component Line: Label { width: 300; height: 32; size: Theme.body; centred: true }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 290
        title: "等级详情"

        Column {
            objectName: "trans_vip"
            x: 66; y: 8; spacing: 8

            Title { objectName: "txt_vipLevel"; width: 300; height: 40; size: Theme.title; centred: true; color: Theme.brown }
            Line { objectName: "txt_vipNeedMoney" }
            Line { objectName: "txt_vipAddMoney" }
            Line { objectName: "txt_vipAddLight" }
        }
        Column {
            objectName: "trans_proficient"
            x: 66; y: 8; spacing: 8

            Title { objectName: "txt_proficientLevel"; width: 300; height: 40; size: Theme.title; centred: true; color: Theme.brown }
            Line { objectName: "txt_proficientNeedStrength" }
            Line { objectName: "txt_proficientAdd" }
            Line { objectName: "txt_proficientAddLight" }
        }
        TapArea {
            objectName: "btn_left"
            y: 100; width: 52; height: 64

            Sprite { anchors.centerIn: parent; width: 40; height: 40; source: "ICON/ui/arrow_left" }
        }
        TapArea {
            objectName: "btn_right"
            x: parent.width - 52; y: 100; width: 52; height: 64

            Sprite { anchors.centerIn: parent; width: 40; height: 40; source: "ICON/ui/arrow_right" }
        }
    }
}
