import QtQuick
import Kit

// The contents of a choose-one pack.
Panel {
    component: "PackSelfChoosePanel"

    Overlay {}
    Dialog {
        height: choices.height + 240
        title: "任选一份"
        closable: false

        Sprite { x: 4; y: 4; width: 64; height: 64; source: "ICON/item/choice_box" }
        Label { objectName: "txt_des"; x: 80; y: 4; width: 352; height: 64; size: 18; color: Theme.muted; wrap: true; fit: true }
        Grid {
            id: choices
            objectName: "trans_grid_singles"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 88
            columns: 4
            spacing: 8
        }
        Button {
            objectName: "btn_confirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 200
            tone: "gold"; text: "确定"
        }
    }
}
