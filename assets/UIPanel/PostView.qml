import QtQuick
import Kit

// The game's own poster.
Panel {
    component: "PostView"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 640
        titled: false

        Title { y: 8; width: parent.width; size: 64; centred: true; font.letterSpacing: 4; text: "笔耕五年" }
        Heading { y: 92; text: "一个网文作者的故事" }
        Sprite { y: 136; width: parent.width; height: 336; source: "Scenes/Start/desk" }
        Label { y: 480; width: parent.width; height: 40; centred: true; color: Theme.brown; text: "喜欢的话，来给我们留句话吧" }
        Button {
            objectName: "btn_gotoUrl"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 240; tone: "gold"; icon: "ICON/ui/link"; text: "前往商店"
        }
    }
}
