import QtQuick
import Kit

// Makes a character of the player's own for the book being prepared.
Panel {
    component: "NovelSelfCustCharacterPanel"
    isRepeatable: false

    Overlay {}
    Dialog {
        title: "新角色"
        height: 560
        closable: false

        Frame {
            width: 168; height: 168; radius: 20; color: Theme.cream
            Item { objectName: "trans_avatar"; anchors { fill: parent; margins: 8 } }
        }
        Button { objectName: "btn_avatar"; y: 180; width: 168; height: 52; icon: "ICON/ui/pencil"; text: "捏脸" }

        Tab { objectName: "btn_male"; x: 184; width: 120; text: "男"; }
        Tab { objectName: "btn_female"; x: 312; width: 120; text: "女" }
        Label { x: 184; y: 68; width: 64; height: 44; size: 18; color: Theme.muted; text: "国籍" }
        Button {
            objectName: "btn_showOrHideNationalityChoser"
            x: 248; y: 62; width: 96; height: 52
            labelName: "txt_nationality"
        }
        CheckBox { objectName: "btn_leader"; x: 184; y: 128; text: "设为主角" }

        Label { objectName: "txt_leftTitle"; y: 256; width: 28; height: 48; size: Theme.body; color: Theme.muted }
        Input { objectName: "input_left"; x: 30; y: 254; width: 128; height: 52 }
        Label { objectName: "txt_rightTitle"; x: 168; y: 256; width: 28; height: 48; size: Theme.body; color: Theme.muted }
        Input { objectName: "input_right"; x: 198; y: 254; width: 128; height: 52 }
        Button { objectName: "btn_rdmName"; x: 336; y: 254; width: 96; height: 52; icon: "ICON/ui/dice"; text: "随机" }

        Label { y: 324; width: 64; height: 52; size: Theme.body; color: Theme.muted; text: "身份" }
        Input { objectName: "input_career"; x: 64; y: 322; width: 368; height: 52; placeholder: "比如：落魄剑客，最多七个字" }

        Button {
            objectName: "btn_confirm"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 220; tone: "gold"; text: "就是这个角色"
        }

        Frame {
            objectName: "obj_nationalityChooser"
            x: 248; y: 118; width: 96; height: 116; radius: 14; color: Theme.cream
            Column {
                x: 6; y: 6; spacing: 4
                Button { objectName: "btn_CN"; width: 84; height: 50; text: "中" }
                Button { objectName: "btn_ENG"; width: 84; height: 50; text: "英" }
                Button { objectName: "btn_JAP"; width: 84; height: 50; text: "日" }
            }
        }
    }
}
