import QtQuick
import Kit

// Changes the pen name.
Panel {
    component: "RenamePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 412
        title: "更改笔名"

        Well {
            width: parent.width; height: 104
            Box {
                x: 16; y: 10; width: 84; height: 84; radius: 42; color: Theme.ink
                Sprite { objectName: "img_head"; anchors { fill: parent; margins: 2 } }
            }
            Label { x: 116; y: 18; size: Theme.small; color: Theme.muted; text: "现在的笔名" }
            Title { objectName: "txt_oldName"; x: 116; y: 42; width: 232; height: 44; size: Theme.title }
            Sprite { x: 356; y: 22; width: 60; height: 60; source: "ICON/ui/pencil" }
        }
        Input { objectName: "nameInputField"; y: 124; width: 308; height: 52; size: 22; centred: true; placeholder: "新笔名，最多七个汉字" }
        Button { objectName: "btn_rdmName"; x: 320; y: 123; width: 112; icon: "ICON/ui/dice"; text: "随机" }
        Label { objectName: "txt_tips"; y: 186; width: parent.width; height: 32; size: 18; centred: true }

        Amount {
            objectName: "obj_txtWithADImg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 236; size: 18; color: Theme.muted; source: "ICON/ui/video"; text: "观看一段广告，或使用一张改名券"
        }
        Amount {
            objectName: "obj_txtWithoutADImg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 236; size: 18; color: Theme.muted; source: "ICON/item/coupon_rename"; text: "使用一张改名券，或观看一段视频"
        }
        Button {
            objectName: "btn_confirm"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 220; tone: "gold"; text: "就叫这个"
        }
    }
}
