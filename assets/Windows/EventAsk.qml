import QtQuick
import Kit

// The plain question that stops game time: giving up a draft, finishing a serial, going bankrupt.
Item {
    Overlay {}
    Item {
        objectName: "EventBack"
        anchors.fill: parent

        Dialog {
            height: 372
            title: "提示"
            closable: false

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64; source: "ICON/ui/question" }
            Well { y: 76; width: parent.width; height: 144 }
            Label { objectName: "EventText"; x: 16; y: 84; width: parent.width - 32; height: 128; wrap: true; fit: true; centred: true }
            Button { objectName: "Abondon"; x: 16; anchors.bottom: parent.bottom; width: 188; text: "取消" }
            Button { objectName: "CloseAdd"; x: 228; anchors.bottom: parent.bottom; width: 188; tone: "gold"; text: "确定" }
        }
    }
}
