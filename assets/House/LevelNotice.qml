import QtQuick
import Kit

// Celebrates a finished move, or a delivery.
Panel {
    id: notice

    property bool moved: false

    component: "JiajuSuccess"

    Overlay {}
    Dialog {
        width: 440; height: 612
        title: notice.moved ? "乔迁新居" : "家具送到啦"
        closable: false

        Well {
            width: parent.width; height: 324
            color: Theme.highlight; color2: Theme.cream

            Figure { objectName: "ske_finish"; x: 16; width: 360; height: 320 }
        }
        Well {
            y: 336; width: parent.width; height: 132

            Sprite { objectName: "img_icon"; x: 12; y: 8; width: 116; height: 116 }
            Title { objectName: "txt_name"; x: 144; y: 20; width: 236; height: 40; size: Theme.title }
            Label {
                x: 144; y: 64; width: 236; height: 52
                size: 18; color: Theme.muted; wrap: true
                text: notice.moved ? "行李都搬进来了，从今天起在这里写下去！" : "已经摆好了，快去看看吧！"
            }
        }
        Button {
            objectName: "btn_Finish"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 220; tone: "gold"; text: "太好了"
        }
    }
}
