import QtQuick
import Kit

// Who will film the book: a row of directors, the chosen one's record and words, and the share the author may buy.
Panel {
    component: "DirectorChoosePanel"
    isRepeatable: false

    component Fact: Item {
        property alias caption: captionLabel.text
        property alias valueName: value.objectName
        property alias rich: value.rich

        width: 296; height: 26

        Label { id: captionLabel; width: 76; height: 26; size: 16; color: Theme.muted }
        Label { id: value; x: 76; width: 220; height: 26; size: 17; color: Theme.ink }
    }
    component Hearts: Row {
        spacing: 2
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

    Overlay {}
    Dialog {
        title: "选择导演"
        height: 900
        closable: false

        Scroll {
            x: 0; y: 0; width: 432; height: 276

            Column { objectName: "trans_groups"; width: 432 }
        }

        Well {
            y: 284; width: 432; height: 250

            Label { objectName: "obj_empty"; anchors.fill: parent; size: 18; color: Theme.muted; centred: true; text: "点一位导演，看看他的来历" }
            Item {
                objectName: "obj_details"
                anchors.fill: parent

                Box { x: 12; y: 12; width: 104; height: 104; radius: 52; color: Theme.highlight; outline: Theme.outline }
                Sprite { objectName: "img_director"; x: 14; y: 14; width: 100; height: 100 }
                Title { objectName: "txt_directorName"; x: 4; y: 120; width: 120; height: 30; size: 22; centred: true }
                Row { objectName: "trans_stars"; x: 14; y: 154; spacing: 1; scale: 0.9; transformOrigin: Item.TopLeft }
                Hearts { objectName: "trans_hearts"; x: 12; y: 182; scale: 0.9; transformOrigin: Item.TopLeft }

                Column {
                    x: 128; y: 12; spacing: 4

                    Fact { caption: "擅长"; valueName: "txt_speciality"; rich: true }
                    Fact { caption: "预算"; valueName: "txt_budget" }
                    Fact { caption: "票房"; valueName: "txt_piaofRange" }
                    Fact { caption: "代表作"; valueName: "txt_bestFilm" }
                }
                Label { objectName: "txt_motto"; x: 128; y: 134; width: 292; height: 50; size: 16; color: Theme.brown; wrap: true; fit: true }
                Box {
                    objectName: "obj_dialog"
                    x: 136; y: 190; width: 284; height: 52
                    radius: 14; color: Theme.white; outline: Theme.outline

                    Label { objectName: "txt_dialog"; anchors { fill: parent; leftMargin: 10; rightMargin: 10 } size: 16; wrap: true; fit: true; centred: true }
                }
            }
        }

        Well {
            y: 542; width: 432; height: 190
            color: Theme.highlight; color2: Theme.cream

            Label { x: 16; y: 8; width: 400; height: 26; size: 16; color: Theme.muted; text: "小说授权自带5%分成，投资剧组可以多拿一些" }
            Column {
                objectName: "obj_noInvestment"
                anchors.centerIn: parent
                spacing: 8

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 48; height: 48; source: "ICON/ui/coin"; grey: true }
                Label { width: 380; height: 28; size: 17; color: Theme.muted; centred: true; text: "导演点头之后，才能投资剧组" }
            }
            Item {
                objectName: "obj_investment"
                anchors.fill: parent

                Title { objectName: "txt_share"; x: 16; y: 40; width: 400; height: 34; size: 24; color: Theme.brown }
                Label { objectName: "txt_minShare"; x: 16; y: 88; width: 48; height: 44; size: 17; color: Theme.muted }
                Slider { objectName: "slider_investment"; x: 64; y: 88; width: 304 }
                Label { objectName: "txt_maxShare"; x: 372; y: 88; width: 48; height: 44; size: 17; color: Theme.muted; horizontalAlignment: Text.AlignRight }
                Label { objectName: "txt_investment"; x: 16; y: 142; width: 400; height: 30; size: 19; color: Theme.red }
            }
        }

        Button { objectName: "btn_introduce"; x: 0; y: 752; width: 150; icon: "ICON/ui/question"; text: "说明" }
        Button { objectName: "btn_confirm"; x: 166; y: 752; width: 266; tone: "gold"; text: "就选这位导演" }
    }
}
