import QtQuick
import Kit

// The avatar editor: the figure, a tab for each part, and the pictures of the chosen part. The contributors' tools
// below appear only when the title screen opens it.
Panel {
    component: "CharacterCustomizationPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "捏脸"
        // The contributors' tools need the room below the pictures; a writer shaping a character does not.
        height: upload.visible ? 884 : 724

        Frame {
            width: 176; height: 176; radius: 20; color: Theme.cream
            Item { objectName: "trans_preview"; anchors { fill: parent; margins: 8 } }
        }
        Label { x: 192; y: 4; width: 240; height: 60; size: 18; color: Theme.muted; wrap: true; text: "先点部位，再挑样子。" }
        Button { objectName: "btn_random"; x: 192; y: 64; width: 240; height: 52; icon: "ICON/ui/dice"; text: "随机一个" }
        Button { objectName: "btn_save"; x: 192; y: 124; width: 240; height: 52; tone: "gold"; icon: "ICON/ui/save"; text: "保存" }

        Grid {
            objectName: "trans_partGrid"
            y: 192; width: 432
            columns: 6; spacing: 5
        }
        Scroll {
            objectName: "scroll_icons"
            anchors { fill: parent; topMargin: 350; bottomMargin: upload.visible ? 196 : 0 }
            Grid { objectName: "trans_iconGrid"; width: 432; columns: 4; spacing: 8 }
        }

        Well {
            id: upload
            objectName: "obj_forUpload"
            anchors.bottom: parent.bottom
            width: 432; height: 184

            Tab { objectName: "btn_male"; x: 10; y: 8; width: 120; text: "男性部件" }
            Tab { objectName: "btn_female"; x: 140; y: 8; width: 120; text: "女性部件" }
            IconButton { objectName: "btn_help"; x: 374; y: 4; width: 48; source: "ICON/ui/question" }
            Input { objectName: "input_custerName"; x: 10; y: 64; width: 200; size: 18; placeholder: "捏脸人是谁" }
            Input { objectName: "input_name"; x: 222; y: 64; width: 200; size: 18; placeholder: "对应小说角色id" }
            Button { objectName: "btn_add"; x: 10; y: 122; width: 128; height: 52; tone: "green"; text: "记录" }
            Button { objectName: "btn_write"; x: 152; y: 122; width: 128; height: 52; tone: "blue"; text: "导出" }
            Button { objectName: "btn_upload"; x: 294; y: 122; width: 128; height: 52; tone: "red"; text: "上传" }
        }
    }
}
