import QtQuick
import Kit

// The monthly award ceremony: the editor at the lectern, the winners on the big screen.
Paper {
    property string component: "E_Jiang"

    Figure { source: "Stages/Award"; width: 540; height: 960 }
    Title { objectName: "Jtitle"; x: 104; y: 44; width: 332; height: 48; size: Theme.title; centred: true }

    Item {
        x: 96; y: 128; width: 348; height: 212

        Item {
            objectName: "obj_welcome"
            anchors.fill: parent

            Sprite { source: "ICON/ui/trophy"; x: 130; y: 18; width: 88; height: 88 }
            Sprite { source: "ICON/ui/sparkle"; x: 86; y: 46; width: 32; height: 32 }
            Sprite { source: "ICON/ui/sparkle"; x: 230; y: 46; width: 32; height: 32 }
            Title { y: 110; width: 348; height: 52; size: 42; color: Theme.gold; centred: true; text: "月度颁奖典礼" }
            Label { y: 164; width: 348; height: 28; size: 18; color: Theme.cream; centred: true; text: "每一张月票，都是一份偏爱" }
        }
        Row {
            objectName: "Jprize"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8; spacing: 10
            visible: false

            Sprite { objectName: "img_trophy"; width: 56; height: 70 }
            Title { objectName: "prizeText"; height: 70; size: 46; color: Theme.gold }
        }
        Label { objectName: "bookNameText"; x: 8; y: 82; width: 332; height: 48; size: 32; color: Theme.white; centred: true }
        Amount {
            objectName: "Jauthor"; labelName: "authorText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 134; source: "ICON/ui/pencil"; color: Theme.cream
            visible: false
        }
        Amount {
            objectName: "CurMoonCard"; labelName: "curMoonCardText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170; source: "ICON/ui/ticket"; color: Theme.highlight
            visible: false
        }
        Item {
            objectName: "obj_ownBook"
            x: 262; y: 6; width: 96; height: 28
            visible: false

            Badge { anchors.centerIn: parent; rotation: 14; tone: "red"; size: 18; text: "我的作品" }
        }
    }

    Figure { objectName: "bianji"; x: 24; y: 372; width: 135; height: 180 }
    Sprite { source: "Stages/parts/lectern"; x: 30; y: 502; width: 124; height: 96 }
    Box {
        objectName: "bianjiDialogBubble"
        x: 150; y: 350; width: 336; height: 52
        transformOrigin: Item.BottomLeft
        radius: 18; color: Theme.white; outline: Theme.outline

        Sprite { source: "Stages/parts/bubble_tail"; x: 14; y: parent.height - 4.5; width: 28; height: 22 }
        Label { objectName: "bianjiSpeechText"; anchors { fill: parent; leftMargin: 14; rightMargin: 14 } size: 22; centred: true }
    }

    Onlookers { y: 756 }
    Confetti { x: 270; y: 210 }
    Button { objectName: "btn_Close"; x: 170; y: 896; width: 200; text: "继续" }
}
