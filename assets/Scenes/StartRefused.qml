import QtQuick
import Kit

// The whole of a launch that cannot start on its data folder or its settings file: the title's paper, and why, as the
// first scene tells a failed start.
Item {
    anchors.fill: parent

    Paper {
        objectName: "StartRefused"

        property string component: "StartRefused"

        Box { x: 16; y: 16; width: 508; height: 928; radius: 28; color: "transparent"; outline: 3; outlineColor: Theme.wood }
        Title { y: 112; width: parent.width; size: 88; centred: true; font.letterSpacing: 6; text: "笔耕五年" }
        Heading { x: 72; y: 232; width: 396; text: "一个网文作者的故事" }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 304; source: "Scenes/Start/desk" }
        Frame {
            x: 44; y: 620; width: 452; height: 300

            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -28; text: "启动失败" }
            Label {
                objectName: "txt_failure"
                x: 20; y: 36; width: 412; height: 180
                size: 18; wrap: true; fit: true; centred: true; lineHeight: 1.1
            }
            Button { objectName: "btn_quit"; anchors.horizontalCenter: parent.horizontalCenter; y: 228; tone: "gold"; text: "退出游戏" }
        }
    }
}
