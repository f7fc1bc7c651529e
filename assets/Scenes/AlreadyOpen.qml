import QtQuick
import Kit

// The whole of a launch that finds its data folder held by a game already running: the title's paper, and a notice
// that closes the window by itself.
Item {
    anchors.fill: parent

    Paper {
        objectName: "AlreadyOpen"

        property string component: "AlreadyOpen"

        Box { x: 16; y: 16; width: 508; height: 928; radius: 28; color: "transparent"; outline: 3; outlineColor: Theme.wood }
        Title { y: 112; width: parent.width; size: 88; centred: true; font.letterSpacing: 6; text: "笔耕五年" }
        Heading { x: 72; y: 232; width: 396; text: "一个网文作者的故事" }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 304; source: "Scenes/Start/desk" }
        Dialog {
            anchors.centerIn: undefined
            x: 44; y: 648
            width: 452
            height: 284
            title: "已在运行"
            closable: false

            Label {
                objectName: "txt_notice"
                width: parent.width; height: 72
                size: 22; wrap: true; centred: true
                lineHeight: 1.15
            }
            Label {
                objectName: "txt_countdown"
                y: 80; width: parent.width; height: 60
                size: 18; wrap: true; centred: true; color: Theme.muted
            }
            Button {
                objectName: "btn_ok"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 200; tone: "gold"; text: "好的"
            }
        }
    }
}
