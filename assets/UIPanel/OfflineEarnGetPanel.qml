import QtQuick
import Kit

// Claims what was earned while the player was away.
Panel {
    component: "OfflineEarnGetPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 468
        title: "离线收益"

        Well {
            width: 432; height: 184

            Box { anchors.centerIn: parent; width: 168; height: 168; radius: 84; color: Theme.highlight }
            Sprite { x: 34; y: 84; width: 88; height: 88; source: "ICON/ui/books" }
            Sprite { x: 326; y: 20; width: 60; height: 60; source: "ICON/ui/moon" }
            Sprite { x: 92; y: 24; width: 36; height: 36; source: "ICON/ui/sparkle" }
            Sprite { x: 316; y: 120; width: 44; height: 44; source: "ICON/ui/sparkle" }
            Item {
                objectName: "icon_money_big"
                anchors.centerIn: parent; width: 160; height: 140

                Sprite { y: 60; width: 72; height: 72; rotation: -14; source: "ICON/ui/coin" }
                Sprite { x: 92; y: 66; width: 68; height: 68; rotation: 18; source: "ICON/ui/coin" }
                Sprite { x: 22; y: 4; width: 116; height: 116; shine: true; source: "ICON/ui/coin" }
            }
            Sprite { objectName: "icon_light_big"; anchors.centerIn: parent; width: 132; height: 132; source: "ICON/ui/bulb" }
        }
        Label { objectName: "txt_totalEarnDes"; y: 196; width: 432; height: 30; centred: true; color: Theme.muted }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 232; spacing: 8

            Sprite { objectName: "icon_money_small"; width: 44; height: 44; source: "ICON/ui/coin" }
            Sprite { objectName: "icon_light_small"; width: 44; height: 44; source: "ICON/ui/bulb" }
            Title { objectName: "txt_totalEarnMoney"; height: 44; size: 36 }
        }
        Button { objectName: "btn_getAward"; y: 308; width: 176; height: 64; text: "领取" }
        Button { objectName: "btn_getAward_AD"; x: 192; y: 308; width: 240; height: 64; tone: "gold"; icon: "ICON/ui/video"; text: "三倍领取" }
        Label { objectName: "txt_freeAdCount"; x: 192; y: 376; width: 240; height: 24; size: Theme.small; centred: true; color: Theme.muted }
    }
}
