import QtQuick
import Kit

// Asks for a gift code.
Panel {
    component: "GiftCodePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "兑换码"
        width: 440
        height: 340
        closable: false

        Sprite { x: 16; source: "ICON/ui/gift" }
        Label { x: 132; width: 260; height: 96; wrap: true; size: 18; color: Theme.muted; text: "编辑部偶尔会发些小礼物。\n每个兑换码只能使用一次，\n注意区分大小写。" }
        Input { objectName: "input_code"; y: 124; width: parent.width; centred: true; maximumLength: 32; placeholder: "请输入兑换码" }
        Button { objectName: "btn_cancel"; anchors.bottom: parent.bottom; width: 188; text: "取消" }
        Button { objectName: "btn_confirm"; anchors { bottom: parent.bottom; right: parent.right } width: 188; tone: "gold"; text: "兑换" }
    }
}
