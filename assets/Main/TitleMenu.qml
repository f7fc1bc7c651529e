import QtQuick
import Kit

// The title screen, which covers the main screen until a game begins.
Panel {
    objectName: "MainMenu"
    component: "MainMenuPanel"

    Cover { anchors.fill: parent }
    Figure { objectName: "ske"; anchors.fill: parent; source: "Spine/Title" }

    Button { objectName: "btn_startGame"; x: 130; y: 690; width: 280; height: 80; size: 36; tone: "gold"; text: "开始游戏" }
    Button { objectName: "btn_continueGame"; x: 130; y: 690; width: 280; height: 80; size: 36; tone: "gold"; text: "继续游戏"; visible: false }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 798; spacing: 40

        SmallButton { objectName: "btn_manageSave"; source: "ICON/ui/save"; text: "存档" }
        SmallButton { objectName: "btn_downloadArchive"; source: "ICON/ui/link"; text: "存档转移" }
        SmallButton { objectName: "btn_restoreArchive"; source: "ICON/ui/refresh"; text: "存档恢复" }
        SmallButton { objectName: "btn_helpCustCharacter"; source: "ICON/ui/palette"; text: "形象投稿" }
    }

    TapArea {
        objectName: "btn_ageFitTips"
        x: 12; y: 898; width: 68; height: 52

        Box { anchors.fill: parent; radius: 10; outline: 2; color: Theme.paper }
        Box { x: 5; y: 5; width: 58; height: 25; radius: 7; color: Theme.blue }
        Title { x: 5; y: 5; width: 58; height: 25; size: 22; centred: true; color: Theme.white; text: "12+" }
        Title { y: 30; width: 68; height: 19; size: 15; centred: true; text: "适龄提示" }
    }
    TapArea {
        objectName: "btn_privacyAgreement"
        x: 210; y: 908; width: 120; height: Theme.touch

        Label { anchors.fill: parent; size: Theme.small; centred: true; color: Theme.cream; font.underline: true; text: "隐私协议" }
    }
    Label {
        objectName: "tmp_bundleVersion"
        x: 400; y: 908; width: 124; height: Theme.touch
        size: Theme.small; color: Theme.grey; horizontalAlignment: Text.AlignRight
    }
    Badge { objectName: "txt_Test"; x: 12; y: 12; tone: "red"; text: "测试版"; visible: false }

    component SmallButton: IconButton { width: 56; size: Theme.small; textColor: Theme.cream }
}
