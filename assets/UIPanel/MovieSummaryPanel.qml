import QtQuick
import Kit

// The closing account of a film: its takings, the director's new standing and his word, and the author's income.
Panel {
    component: "MovieSummaryPanel"
    isRepeatable: false
    property real intervalTime: 0.6

    component Figure3: Well {
        property alias caption: captionLabel.text
        property alias valueName: value.objectName

        width: 138; height: 66

        Label { id: captionLabel; y: 6; width: parent.width; height: 22; size: 16; color: Theme.muted; centred: true }
        Title { id: value; x: 6; y: 28; width: parent.width - 12; height: 32; size: 24; centred: true }
    }
    component CountRow: Item {
        property alias caption: captionLabel.text
        property alias icon: picture.source
        property alias valueName: value.objectName
        property alias valueColor: value.color

        width: 408; height: 38

        Sprite { id: picture; y: 5; width: 28; height: 28 }
        Label { id: captionLabel; x: 36; width: 160; height: 38; size: 19; color: Theme.brown }
        Title { id: value; x: 196; width: 212; height: 38; size: 26; horizontalAlignment: Text.AlignRight }
    }
    component Change: Title {
        width: 48; height: 26; size: 22; color: Theme.teal
    }

    Overlay {}
    Dialog {
        height: 800
        closable: false

        Row {
            spacing: 9
            Figure3 { caption: "总票房"; valueName: "txt_totalPiaof" }
            Figure3 { caption: "成本"; valueName: "txt_budget" }
            Figure3 { caption: "利润"; valueName: "txt_profit" }
        }

        Well {
            y: 76; width: 432; height: 232

            Box { x: 12; y: 12; width: 100; height: 100; radius: 50; color: Theme.highlight; outline: Theme.outline }
            Sprite { objectName: "img_director"; x: 14; y: 14; width: 96; height: 96 }
            Title { objectName: "txt_directorName"; x: 2; y: 116; width: 120; height: 30; size: 22; centred: true }

            Label { x: 126; y: 12; width: 64; height: 26; size: 16; color: Theme.muted; text: "咖位" }
            Row {
                x: 186; y: 14; spacing: 1
                Row { objectName: "trans_stars"; spacing: 1 }
                Row { objectName: "trans_higherStars"; spacing: 1 }
            }
            Change { objectName: "txt_starChange"; x: 372; y: 12 }

            Label { x: 126; y: 44; width: 64; height: 26; size: 16; color: Theme.muted; text: "好感" }
            Row {
                objectName: "trans_hearts"
                x: 186; y: 46; spacing: 2
                Repeater {
                    model: 5
                    Item {
                        objectName: "heart"
                        width: 22; height: 22

                        Sprite { anchors.fill: parent; source: "ICON/ui/heart_empty" }
                        Sprite { objectName: "full"; anchors.fill: parent; source: "ICON/ui/heart" }
                    }
                }
            }
            Change { objectName: "txt_heartChange"; x: 372; y: 44; color: Theme.red }

            Label { x: 126; y: 76; width: 100; height: 26; size: 16; color: Theme.muted; text: "下次可投" }
            Title { objectName: "txt_shareChange"; x: 226; y: 74; width: 194; height: 28; size: 22; color: Theme.brown }

            Box {
                objectName: "obj_dialog"
                x: 126; y: 112; width: 294; height: 108
                transformOrigin: Item.Left
                radius: 16; color: Theme.white; outline: Theme.outline

                Sprite { source: "Stages/parts/bubble_tail"; x: -14; y: 20; width: 28; height: 22; rotation: 90 }
                Label { objectName: "txt_dialog"; anchors { fill: parent; margins: 10 } size: 18; wrap: true; fit: true; centred: true }
            }
        }

        Well {
            objectName: "obj_piaofLine"
            y: 316; width: 432; height: 72
            color: Theme.highlight

            Title { objectName: "txt_piaofLineTitle"; x: 14; width: 220; height: 72; size: 22; color: Theme.red }
            Label { objectName: "txt_piaofLineValue"; x: 236; y: 6; width: 184; height: 60; size: 17; color: Theme.brown; wrap: true; fit: true; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
        }

        Well {
            y: 396; width: 432; height: 136

            Column {
                x: 12; y: 8; spacing: 4
                CountRow { caption: "作者票房分成"; icon: "ICON/ui/film"; valueName: "txt_shouru"; valueColor: Theme.ink }
                CountRow { caption: "投资剧组"; icon: "ICON/ui/coin"; valueName: "txt_investment"; valueColor: Theme.blue }
                CountRow { caption: "净收益"; icon: "ICON/ui/chart"; valueName: "txt_roleIncome"; valueColor: Theme.red }
            }
        }

        Row { objectName: "trans_awards"; anchors.horizontalCenter: parent.horizontalCenter; y: 544; height: 110; spacing: 12 }

        Button { objectName: "btn_close"; anchors.horizontalCenter: parent.horizontalCenter; y: 668; width: 240; tone: "gold"; text: "收下分成" }
    }
}
