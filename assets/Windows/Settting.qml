import QtQuick
import Kit

// The plain settings window: the volumes of music and effects.
Panel {
    component: "ShowSetttingPanel"

    component Channel: Well {
        property alias icon: picture.source
        property alias caption: label.text
        width: 432; height: 76
        Sprite { id: picture; x: 14; y: 14; width: 48; height: 48 }
        Title { id: label; x: 70; width: 60; height: 76 }
    }

    Overlay {}
    Dialog {
        objectName: "Image"
        title: "设置"
        height: 316

        Channel {
            y: 4; icon: "ICON/ui/music"; caption: "音乐"
            Slider { objectName: "BgmCon"; x: 136; y: 16 }
        }
        Channel {
            y: 92; icon: "ICON/ui/speaker"; caption: "音效"
            Slider { objectName: "FBXcon"; x: 136; y: 16 }
        }
        Button { objectName: "btn_thanks"; anchors.bottom: parent.bottom; width: 204; text: "鸣谢" }
        Button { objectName: "btn_quit"; anchors { bottom: parent.bottom; right: parent.right } width: 204; text: "退出游戏" }
    }
}
