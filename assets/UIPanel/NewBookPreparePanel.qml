import QtQuick
import Kit

// The book's name, cast and outline, before the draft goes on.
Panel {
    component: "NewBookPreparePanel"
    isRepeatable: false

    Overlay {}
    Dialog {
        title: "筹备新书"
        height: 900
        closable: false

        Badge { x: 0; y: 2; tone: "brown"; labelName: "BookTypeAndTheme" }
        Label { objectName: "txt_defaultBookName"; x: 240; y: 2; width: 192; height: 32; size: 18; color: Theme.muted; horizontalAlignment: Text.AlignRight }

        Input { objectName: "uploadBookNameText"; y: 42; width: 252; height: 52; placeholder: "书名，最多十七个字" }
        Button { objectName: "btn_rdmBookName"; x: 260; y: 42; width: 80; height: 52; icon: "ICON/ui/dice"; text: "" }
        Button {
            objectName: "btn_xuZuo"
            x: 348; y: 42; width: 84; height: 52; text: "续作"
            Sprite { objectName: "img_xuZuoCheck"; x: 62; y: -12; width: 30; height: 30; source: "ICON/ui/tick" }
        }

        Title { y: 108; height: 40; size: Theme.heading; color: Theme.brown; text: "角色" }
        Button { objectName: "btn_mode_selfCust"; x: 272; y: 104; width: 160; height: 48; size: 18; text: "改用自创角色" }
        Button { objectName: "btn_mode_systemCust"; x: 272; y: 104; width: 160; height: 48; size: 18; text: "改用原著角色" }

        Scroll {
            objectName: "scroll_characters"
            y: 160; width: 432; height: 400
            Column {
                width: 432; spacing: 8
                Column { objectName: "trans_systemGrid"; width: 432; spacing: 8 }
                Column { objectName: "trans_selfGrid"; width: 432; spacing: 8 }
                Button { objectName: "btn_addNewSelfCharacters"; width: 432; height: 52; icon: "ICON/ui/plus"; text: "添加角色" }
            }
        }

        Title { y: 576; height: 40; size: Theme.heading; color: Theme.brown; text: "大纲" }
        Badge { x: 72; y: 580; tone: "cream"; labelName: "txt_fitAndType" }
        Button { objectName: "btn_thanksTip"; x: 212; y: 572; width: 84; height: 46; size: 18; icon: "ICON/ui/heart"; text: "鸣谢" }
        Button { objectName: "btn_editModeSwither"; x: 304; y: 572; width: 128; height: 46; size: 17; text: "自己写大纲" }

        Well {
            objectName: "obj_defaultDes"
            y: 628; width: 432; height: 124
            Label { objectName: "txt_defaultDes"; anchors { fill: parent; margins: 10 } size: 17; wrap: true; fit: true }
        }
        TextArea { objectName: "input_des"; y: 628; width: 432; height: 124; placeholder: "写下这本书的大纲" }

        Button {
            objectName: "btn_confirmUpload"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 240; tone: "gold"; text: "就这么写"
        }
    }
    Item { objectName: "trans_hint"; anchors.fill: parent }
}
