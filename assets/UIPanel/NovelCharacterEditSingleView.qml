import QtQuick
import Kit

// A character's row in the book's preparation: avatar, names with locks, identity and nationality.
ListRow {
    component: "NovelCharacterEditSingleView"
    height: 132

    Box {
        x: 22; y: 8; width: 72; height: 72; radius: 16; color: Theme.paper; outline: Theme.outline
        Item { objectName: "trans_avatar"; anchors { fill: parent; margins: 4 } }
        Badge { objectName: "obj_leader"; x: -14; y: -6; size: 15; tone: "red"; text: "主角" }
    }
    Button { objectName: "btn_avatar"; x: 10; y: 84; width: 96; height: 44; size: 17; icon: "ICON/ui/pencil"; text: "捏脸" }

    Label { objectName: "txt_leftTitle"; x: 116; y: 12; width: 24; height: 44; size: 18; color: Theme.muted }
    Input { objectName: "input_left"; x: 140; y: 10; width: 86; height: 48; size: 18 }
    IconButton { objectName: "btn_lockLeft"; x: 230; y: 8; width: 44 }
    Label { objectName: "txt_rightTitle"; x: 278; y: 12; width: 24; height: 44; size: 18; color: Theme.muted }
    Input { objectName: "input_right"; x: 302; y: 10; width: 76; height: 48; size: 18 }
    IconButton { objectName: "btn_lockRight"; x: 382; y: 8; width: 44 }

    Sprite { objectName: "img_gender"; x: 118; y: 74; width: 26; height: 26 }
    Badge { x: 150; y: 72; size: 15; tone: "blue"; labelName: "txt_nationality" }
    Label { objectName: "txt_career"; x: 212; y: 70; width: 158; height: 34; size: 16 }
    Button { objectName: "btn_rdmName"; x: 372; y: 66; width: 52; height: 48; icon: "ICON/ui/dice" }
    Button { objectName: "btn_delete"; x: 372; y: 66; width: 52; height: 48; tone: "red"; icon: "ICON/ui/trash" }
}
