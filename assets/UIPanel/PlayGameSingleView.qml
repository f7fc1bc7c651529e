import QtQuick
import Kit

// One game of the phone, with its two ladders and what a play costs and gives.
View {
    component: "PlayGameSingleView"
    width: 472; height: 176

    Box {
        objectName: "img_bg"

        property bool selected: false

        anchors.fill: parent
        radius: 16
        color: selected ? Theme.highlight : Theme.cream
        outline: selected ? Theme.outline : 0
    }
    TapArea { objectName: "btn"; anchors.fill: parent }
    Box {
        x: 12; y: 12; width: 76; height: 76
        radius: 14; color: Theme.paper; outline: 2

        Sprite { objectName: "img_icon"; anchors.centerIn: parent; width: 64; height: 64 }
    }
    Title { objectName: "txt_name"; x: 100; y: 10; width: 250; height: 30; size: 22 }
    TapArea {
        objectName: "btn_infoDes"
        x: 420; y: 4; width: 48; height: 48

        Sprite { anchors.centerIn: parent; width: 30; height: 30; source: "ICON/ui/question" }
    }
    Row { objectName: "trans_awardGrid"; x: 100; y: 44 }
    Row {
        x: 100; y: 44; spacing: 4

        Sprite { width: 28; height: 28; source: "ICON/ui/bulb" }
        Title { objectName: "txt_awardCount"; height: 28; size: 20; color: Theme.brown; fit: false }
    }
    Row { objectName: "trans_consumeGrid"; x: 200; y: 42; spacing: 14 }

    TapArea {
        objectName: "btn_openProDesPanel"
        x: 12; y: 96; width: 448; height: 36

        Label { y: 4; width: 56; height: 28; size: Theme.small; color: Theme.muted; text: "熟练" }
        Badge { objectName: "txt_curProficientLabel"; x: 48; y: 4; width: 100; height: 28; size: 16; tone: "blue" }
        Bar { objectName: "img_strengthBar"; x: 160; y: 8; width: 250; height: 22; tint: Theme.teal }
        Title { objectName: "txt_StrengthBar"; x: 160; y: 8; width: 250; height: 22; size: 16; centred: true }
        Sprite { x: 418; y: 4; width: 28; height: 28; source: "ICON/ui/arrow_right" }
    }
    TapArea {
        objectName: "btn_openVipLevelDesPanel"
        x: 12; y: 134; width: 448; height: 36

        Label { y: 4; width: 56; height: 28; size: Theme.small; color: Theme.muted; text: "氪度" }
        Badge { objectName: "txt_curVipLabel"; x: 48; y: 4; width: 100; height: 28; size: 16; tone: "gold" }
        Bar { objectName: "img_vipBar"; x: 160; y: 8; width: 250; height: 22; tint: Theme.gold }
        Title { objectName: "txt_vipBar"; x: 160; y: 8; width: 250; height: 22; size: 16; centred: true }
        Sprite { x: 418; y: 4; width: 28; height: 28; source: "ICON/ui/arrow_right" }
    }
    Item {
        objectName: "trans_unlock"
        visible: false
        anchors.fill: parent

        Blocker { anchors.fill: parent }
        Box { anchors.fill: parent; radius: 16; color: Theme.brown }
        Sprite { x: 24; y: 56; width: 60; height: 60; source: "ICON/ui/lock" }
        Title { objectName: "txt_nameAtUnlock"; x: 100; y: 48; width: 350; height: 32; size: 22; color: Theme.paper }
        Label { objectName: "txt_unlockCondition"; x: 100; y: 88; width: 350; height: 28; size: Theme.body; color: Theme.cream }
    }
}
