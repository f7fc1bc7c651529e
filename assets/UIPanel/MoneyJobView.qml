import QtQuick
import Kit

// One money job of the activity window, with its luck gauge and the lock that fades the first time it opens.
View {
    component: "MoneyJobView"
    width: 472; height: 136

    Box {
        objectName: "img_bg"

        property bool selected: false

        anchors.fill: parent
        radius: 16
        color: selected ? Theme.highlight : Theme.cream
        outline: selected ? Theme.outline : 0
    }
    TapArea { objectName: "btn"; anchors.fill: parent }
    Row { objectName: "trans_awardGrid"; x: 12; y: 12 }
    Title { objectName: "Label"; x: 100; y: 10; width: 300; height: 30; size: 22 }
    Label { objectName: "txt_detail"; x: 100; y: 42; width: 310; height: 24; size: Theme.small; color: Theme.muted }
    Row { objectName: "trans_consumeGrid"; x: 100; y: 70; spacing: 14 }
    TapArea {
        objectName: "btn_infoDes"
        x: 420; y: 4; width: 48; height: 48

        Sprite { anchors.centerIn: parent; width: 30; height: 30; source: "ICON/ui/question" }
    }
    Sprite { objectName: "obj_luck"; x: 12; y: 102; width: 26; height: 26; source: "ICON/ui/sparkle" }
    Bar { objectName: "img_luckyProcess"; x: 44; y: 106; width: 300; height: 20; tint: Theme.gold }
    Label { objectName: "txt_lucky"; x: 352; y: 104; width: 100; height: 24; size: Theme.small; color: Theme.brown }
    Item {
        objectName: "trans_coldDown"
        visible: false
        x: 12; y: 104; width: 448; height: 26

        Sprite { y: 2; width: 22; height: 22; source: "ICON/ui/clock" }
        Label { objectName: "txt_coldDown"; x: 28; width: 420; height: 26; size: 16; rich: true; color: Theme.ink }
    }
    Item {
        objectName: "trans_lock"
        anchors.fill: parent

        Blocker { anchors.fill: parent }
        Box { objectName: "img_lockBg"; anchors.fill: parent; radius: 16; color: Theme.brown }
        Sprite { objectName: "img_lock"; x: 24; y: 36; width: 56; height: 56; source: "ICON/ui/lock" }
        Title { objectName: "txt_lockName"; x: 96; y: 24; width: 360; height: 30; size: Theme.body; color: Theme.paper }
        Label {
            objectName: "txt_unlockCondition"
            x: 96; y: 62; width: 360; height: 48
            size: Theme.small; color: Theme.cream; wrap: true
        }
    }
}
