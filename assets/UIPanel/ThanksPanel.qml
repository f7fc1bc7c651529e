import QtQuick
import Kit

// The credits, and the field for secret codes.
Panel {
    component: "ThanksPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "鸣谢"
        height: 700

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Sprite { width: 88; height: 88; source: "icon" }
            Column {
                y: 8
                Title { size: 36; text: "笔耕五年" }
                Label { size: 18; color: Theme.muted; text: "献给每一个还在更新的人" }
            }
        }
        Well {
            y: 104; width: parent.width; height: 456

            Scroll {
                objectName: "trans_Scroll"
                anchors { fill: parent; margins: 16 }

                Column {
                    width: parent.width
                    spacing: 8

                    Heading { text: "制作" }
                    Label { width: parent.width; centred: true; size: 18; text: "程序、文字、美术与音乐\n笔耕五年制作组" }
                    Heading { text: "字体" }
                    Label { width: parent.width; centred: true; size: 18; text: "霞鹜文楷 · 得意黑" }
                    Heading { text: "特别感谢" }
                    Label {
                        width: parent.width; centred: true; size: 18; lineHeight: 1.2
                        text: "半夜两点还在等更新的读者\n催稿催得很温柔的编辑\n允许晚几天交租的房东\n以及玩到这里的你"
                    }
                    Label {
                        width: parent.width; centred: true; size: Theme.small; color: Theme.muted
                        text: "\n游戏中的人物、网站与作品均属虚构。"
                    }
                }
            }
        }
        Input { objectName: "inputF_code"; y: 576; width: 300; placeholder: "神秘代码" }
        Button { objectName: "btn_send"; x: 312; y: 575; width: 120; height: 52; tone: "gold"; text: "发送" }
    }
}
