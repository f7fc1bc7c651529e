import QtQuick
import Kit

// The choice of a new book's type and theme.
Panel {
    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        objectName: "content"
        width: 496; height: 840
        anchors.verticalCenterOffset: 12
        title: "创作新书"

        // Why one writes at all: a word of encouragement. It sits in the frame's top corner, across from the cross.
        Button {
            objectName: "btn_motive"
            x: -12; y: -58; width: 100; height: 44
            icon: "ICON/ui/heart"; text: "初心"
        }

        Well {
            objectName: "trans_chosenTypeAndTheme"
            property string component: "BookImageCreat"
            width: parent.width; height: 168

            ItemCell { iconName: "BookTypeImage"; x: 14; y: 12; width: 88; rotation: -4 }
            ItemCell { iconName: "BookTheme"; x: 108; y: 12; width: 88; rotation: 4 }
            Sprite { x: 91; y: 42; width: 28; height: 28; source: "ICON/ui/plus" }
            Row {
                x: 216; y: 10; height: 40; spacing: 4
                Title { objectName: "txt_type"; height: 40; size: 30 }
                Title { height: 40; size: 30; text: "·"; color: Theme.wood }
                Title { objectName: "txt_theme"; height: 40; size: 30 }
            }
            Label { x: 216; y: 52; height: 22; size: Theme.small; color: Theme.muted; text: "搭配星级" }
            Row { objectName: "grid_star"; x: 216; y: 76; spacing: 2 }
            Label {
                objectName: "txt_themeDes"
                x: 16; y: 108; width: parent.width - 32; height: 54
                size: 17; wrap: true; fit: true; color: Theme.brown
            }
        }
        Item {
            objectName: "trans_type"
            y: 172; width: parent.width; height: 152

            Heading { text: "类型" }
            Scroll {
                objectName: "typeScroll"
                x: -4; y: 32; width: parent.width + 8; height: 120
                Grid { objectName: "grid"; columns: 4; spacing: 8; padding: 4 }
            }
        }
        Item {
            objectName: "trans_theme"
            y: 326; width: parent.width; height: 368

            Heading { text: "题材" }
            Scroll {
                objectName: "themeScroll"
                x: -4; y: 32; width: parent.width + 16; height: 336
                Grid { objectName: "grid"; columns: 4; spacing: 8; padding: 4 }
            }
        }
        Row {
            x: 8; y: 722; spacing: 8
            Label { height: 34; size: 18; color: Theme.muted; text: "消耗灵感" }
            Amount { labelName: "txt_cost"; source: "ICON/ui/bulb"; size: 24 }
        }
        Button {
            objectName: "btn_create"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 240; height: 60; tone: "gold"; icon: "ICON/ui/pencil"; text: "开始创作"
        }
    }
}
