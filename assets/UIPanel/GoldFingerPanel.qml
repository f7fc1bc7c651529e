import QtQuick
import Kit

// The gold-finger screen: the lottery's corner above, treasures and the shop below.
Panel {
    component: "GoldFingerPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "金手指"
        height: 860
        anchors.verticalCenterOffset: 12

        Amount { labelName: "tmp_goldfingerCurNum"; size: 24; source: "ICON/ui/gold_finger" }
        Label {
            objectName: "txt_remainGoldFingerSkillPoint"
            anchors.right: parent.right; height: 34; size: Theme.small; color: Theme.muted
        }
        Well {
            y: 40; width: parent.width; height: 200
            color: Theme.highlight; color2: Theme.cream

            Sprite { x: 0; y: 14; width: 172; height: 172; source: "GoldFinger/rays" }
            Figure { x: 12; y: 12; width: 156; height: 176; source: "Spine/SlotMachine" }
            Sprite { x: 40; y: 74; width: 42; height: 42; source: "ICON/ui/gift" }
            Title { x: 92; y: 80; width: 38; size: 22; centred: true; color: Theme.red; text: "X5" }
            Title { x: 180; y: 8; size: 26; text: "幸运抽奖机" }
            Label { objectName: "tmp_remainTimwes"; x: 180; y: 42; size: Theme.small; color: Theme.muted }
            Row {
                x: 180; y: 64; spacing: 6
                Label { objectName: "tmp_countDownTitle"; size: Theme.small; color: Theme.muted; text: "下次抽奖" }
                Label { objectName: "tmp_countDown"; size: Theme.small; color: Theme.red }
            }
            Button { objectName: "btn_showReward"; x: 336; y: 12; width: 84; height: 46; text: "奖池" }
            Button { objectName: "btn_starDraw"; x: 180; y: 92; width: 240; tone: "gold"; icon: "ICON/ui/video"; text: "抽奖" }
            CheckBox { objectName: "btn_skipAnim"; x: 236; y: 152; text: "跳过动画" }
        }
        Row {
            y: 252; spacing: 8
            Tab { objectName: "btn_func_0"; text: "圣遗物" }
            Tab { objectName: "btn_func_1"; text: "每日商店" }
        }
        Item {
            objectName: "trans_treasures"
            anchors { fill: parent; topMargin: 312 }

            Column {
                objectName: "obj_noTreasures"
                anchors.centerIn: parent; spacing: 12
                Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 128; height: 128; source: "ICON/ui/gift" }
                Label { centred: true; color: Theme.muted; text: "还没有圣遗物\n抽奖或集齐碎片就能获得\n它们对所有存档永久生效" }
            }
            Scroll {
                anchors.fill: parent
                Grid { objectName: "trans_grid_treasures"; columns: 3; columnSpacing: 12; rowSpacing: 8 }
            }
        }
        Scroll {
            objectName: "trans_shop"
            anchors { fill: parent; topMargin: 312 }
            Grid { objectName: "trans_grid_shops"; columns: 3; columnSpacing: 12; rowSpacing: 8 }
        }
    }
    Overlay {
        objectName: "trans_rewardShowPublicly"
        visible: false

        Frame {
            anchors.centerIn: parent
            width: 460; height: prizes.height + 72

            Ribbon { y: -28; anchors.horizontalCenter: parent.horizontalCenter; text: "奖池一览" }
            Column {
                id: prizes
                x: 24; y: 40; width: 412; spacing: 8

                Heading { text: "补给" }
                Flow { objectName: "transGrid_foodOrDrink"; width: parent.width; spacing: 8 }
                Heading { text: "圣遗物" }
                Flow { objectName: "transGrid_prop"; width: parent.width; spacing: 8 }
                Heading { text: "免广告券" }
                Flow { objectName: "transGrid_freeAd"; width: parent.width; spacing: 8 }
            }
            Label { y: parent.height + 20; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.paper; text: "点击空白处返回" }
        }
    }
}
