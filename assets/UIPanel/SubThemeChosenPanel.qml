import QtQuick
import Kit

// Choosing one more theme for the running serial, with the stars the book would have with it.
Panel {
    component: "SubThemeChosenPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 820
        title: "附加题材"

        Label { objectName: "txt_tip_subThemeNum"; width: parent.width; height: 30; size: 20; centred: true; color: Theme.brown }
        Well {
            y: 36
            width: parent.width; height: 168

            Sprite { objectName: "img_bookType"; x: 12; y: 12; width: 56; height: 56 }
            Sprite { objectName: "img_bookTheme"; x: 12; y: 76; width: 56; height: 56 }
            Label { objectName: "txt_type"; x: 4; y: 136; width: 72; height: 26; size: 16; centred: true; color: Theme.muted }
            Label { objectName: "txt_typeDotTheme_Main"; x: 84; y: 12; width: 200; height: 28; size: 19 }
            Row { objectName: "trans_starGrid_Main"; x: 84; y: 44; spacing: 2 }
            Label { x: 84; y: 76; width: 120; height: 24; size: 15; color: Theme.muted; text: "本书题材：" }
            Row { objectName: "trans_firstSubThemeGrid"; x: 84; y: 100; spacing: 6 }
            Row { objectName: "trans_secondSubThemeGrid"; x: 84; y: 134; spacing: 6 }
        }
        Frame {
            y: 216
            width: parent.width; height: 110
            color: Theme.paper

            Label { x: 16; y: 10; width: 120; height: 24; size: 15; color: Theme.muted; text: "候选题材" }
            Label { objectName: "txt_typeDotTheme_OnChoose"; x: 16; y: 36; width: 196; height: 28; size: 19 }
            Row { objectName: "trans_starGrid_OnChoose"; x: 16; y: 72; spacing: 2 }
            Label { x: 224; y: 10; width: 190; height: 24; size: 15; color: Theme.muted; text: "加入后全书" }
            Row { objectName: "trans_starGrid_Exception"; x: 224; y: 44; spacing: 2 }
        }
        Scroll {
            objectName: "scroll_themes"
            y: 340
            width: parent.width; height: 332

            Grid { objectName: "trans_themeGrid"; columns: 4; spacing: 2 }
        }
        Button { objectName: "btn_confirm"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 240; height: 64; tone: "gold"; text: "确定" }
    }
}
