import QtQuick
import Kit

// The settings: switches for sound and help, and the ways to save, redeem, clear and leave.
Panel {
    component: "SetUpPanel"
    isRepeatable: false

    // One switch row. Code shows one of its two looks.
    component Setting: Well {
        id: row
        property string key
        property alias icon: picture.source
        property alias caption: label.text
        property alias hint: note.text
        width: 432; height: 58; radius: 14

        Sprite { id: picture; x: 10; y: 9; width: 40; height: 40 }
        Title { id: label; x: 60; y: 4; width: 230; height: 30; size: 21 }
        Label { id: note; x: 60; y: 32; width: 250; height: 22; size: 15; color: Theme.muted }
        TapArea {
            objectName: "btn_" + row.key
            x: 340; y: 7; width: 80; height: 44

            Item {
                objectName: "img_on_" + row.key
                anchors.fill: parent
                Box { y: 5; width: 80; height: 34; radius: 17; outline: Theme.outline; color: Theme.green }
                Label { x: 10; y: 5; width: 30; height: 34; size: 15; color: Theme.white; text: "开" }
                Box { x: 42; y: 3; width: 38; height: 38; radius: 19; outline: Theme.outline; color: Theme.paper }
            }
            Item {
                objectName: "img_off_" + row.key
                anchors.fill: parent
                Box { y: 5; width: 80; height: 34; radius: 17; outline: Theme.outline; color: Theme.grey }
                Label { x: 44; y: 5; width: 30; height: 34; size: 15; color: Theme.muted; text: "关" }
                Box { x: 0; y: 3; width: 38; height: 38; radius: 19; outline: Theme.outline; color: Theme.paper }
            }
        }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "设置"
        height: 744

        Column {
            width: parent.width
            spacing: 6

            Setting { key: "soundBGM"; icon: "ICON/ui/music"; caption: "背景音乐"; hint: "书房里的轻音乐" }
            Setting { key: "soundEffect"; icon: "ICON/ui/speaker"; caption: "音效"; hint: "按键、打字与提示音" }
            // Opens the window with the two volume sliders.
            Well {
                width: 432; height: 58; radius: 14

                Sprite { x: 10; y: 9; width: 40; height: 40; source: "ICON/ui/faders" }
                Title { x: 60; y: 4; width: 230; height: 30; size: 21; text: "音量调节" }
                Label { x: 60; y: 32; width: 250; height: 22; size: 15; color: Theme.muted; text: "把音乐和音效调到合适的大小" }
                Button { objectName: "btn_volume"; x: 332; y: 7; width: 92; height: 44; text: "调节" }
            }
            Setting { key: "dubbedVoice"; icon: "ICON/ui/comment"; caption: "角色配音"; hint: "编辑和房东开口说话" }
            Setting { key: "clickEffect"; icon: "ICON/ui/sparkle"; caption: "点击特效"; hint: "手指落下处的小火花" }
            Setting { key: "upgradeTip"; icon: "ICON/ui/exclaim"; caption: "升级提醒"; hint: "新章开写前先问一声" }
            Setting { key: "themeNovel"; icon: "ICON/ui/book"; caption: "小说正文"; hint: "连载时展示小说内容" }
            Setting { key: "rdmEncount"; icon: "ICON/ui/dice"; caption: "随机事件"; hint: "生活里的意外与惊喜" }
        }

        Grid {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            columns: 2; columnSpacing: 16; rowSpacing: 10

            Button { objectName: "btn_giftCode"; width: 208; icon: "ICON/ui/gift"; text: "礼包兑换" }
            Button { objectName: "btn_clearAdApk"; width: 208; icon: "ICON/ui/trash"; text: "清理下载" }
            Button { objectName: "btn_thanks"; width: 208; icon: "ICON/ui/heart"; text: "鸣谢" }
            Button { objectName: "btn_quitGame"; width: 208; tone: "gold"; icon: "ICON/ui/save"; text: "保存并退出" }
        }
    }
}
