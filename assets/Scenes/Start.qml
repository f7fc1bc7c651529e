import QtQuick
import Kit

// The first scene, shown while the tables are installed and the platform starts.
Item {
    anchors.fill: parent

    Item {
        objectName: "Game"

        property string component: "Game MyUpdate"
        property int gameChannel: 1
        property int pushChannel: 2
        property bool censored: false
    }
    Paper {
        objectName: "StartScreen"

        property string component: "StartScreen"

        Box { x: 16; y: 16; width: 508; height: 928; radius: 28; color: "transparent"; outline: 3; outlineColor: Theme.wood }
        Title { y: 112; width: parent.width; size: 88; centred: true; font.letterSpacing: 6; text: "笔耕五年" }
        Heading { x: 72; y: 232; width: 396; text: "一个网文作者的故事" }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 304; source: "Scenes/Start/desk" }
        Label {
            objectName: "obj_loading"
            y: 720; width: parent.width
            size: 22; centred: true; color: Theme.muted; text: "正在铺纸研墨……"
        }
        Frame {
            objectName: "obj_failure"
            visible: false
            x: 44; y: 676; width: 452; height: 232

            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -28; text: "启动失败" }
            Label { objectName: "txt_failure"; x: 20; y: 36; width: 412; height: 112; size: 18; wrap: true; fit: true; centred: true }
            Button { objectName: "btn_quit"; anchors.horizontalCenter: parent.horizontalCenter; y: 156; tone: "gold"; text: "退出游戏" }
        }
    }
    Item {
        objectName: "Canvas"
        anchors.fill: parent

        Item { objectName: "Panel"; anchors.fill: parent }
    }
}
