import QtQuick
import Kit

// The small buttons along both edges. Those that come and go stand last, so the others keep their places.
Item {
    anchors.fill: parent

    Column {
        x: 8; y: 120; spacing: 6

        SideButton {
            objectName: "btn_commonTask"; source: "ICON/ui/task"; text: "任务"

            RedDot { objectName: "obj_commonTaskRedPoint"; anchors.margins: 0; visible: false }
        }
        SideButton {
            objectName: "btn_newComerTask"
            iconName: "img_newComerIcon"; iconSize: 44; source: "Gender/0/NPC/img_renwu_bianji"; text: "新手"

            RedDot { objectName: "obj_newComerTaskRedPoint"; anchors.margins: 0; visible: false }
            RedDot { objectName: "obj_newComerTaskGreenPoint"; anchors.margins: 0; color: Theme.green; visible: false }
        }
        SideButton {
            objectName: "obj_jiaJuProcess"; source: "Main/Hud/truck"; text: "送货"; height: 72; visible: false

            Bar { objectName: "img_jiaJuProcess"; x: 3; y: 60; width: 50; height: 12; tint: Theme.green }
            Badge { x: 36; y: -4; width: 22; height: 22; size: 15; tone: "gold"; labelName: "txt_jiaJuCount" }
        }
        SideButton {
            objectName: "obj_houseProcess"; source: "ICON/ui/house"; text: "搬家"; height: 72; visible: false

            Bar { objectName: "img_houseProcess"; x: 3; y: 60; width: 50; height: 12; tint: Theme.green }
        }
    }
    Column {
        x: 476; y: 120; spacing: 6

        SideButton { objectName: "btn_gameMenu"; source: "ICON/ui/gear"; text: "菜单" }
        SideButton {
            objectName: "btn_goldFinger"
            property string component: "LotteryButton"
            source: "ICON/ui/gold_finger"; labelName: "tmp_gflColdDown"; tagColor: Theme.teal; visible: false

            Badge { x: -4; y: -4; width: 26; height: 22; size: 15; tone: "gold"; labelName: "txt_gflRemainTimes" }
        }
        SideButton { objectName: "btn_identify"; source: "Main/Hud/id_card"; text: "认证" }
        SideButton { objectName: "btn_freeAD"; source: "ICON/ui/coupon"; text: "免广告"; visible: false }
    }
    SideButton { objectName: "btn_openWikiPanel"; x: 414; y: 120; source: "ICON/ui/question"; text: "百科" }

    // The days left until the monthly awards.
    Item {
        objectName: "Pinjiang"
        x: 70; y: 120; width: 88; height: 40

        Box { x: 10; y: 2; width: 80; height: 38; radius: 12; outline: 2; color: Theme.red }
        Sprite { y: 4; width: 32; height: 32; source: "ICON/ui/trophy" }
        Title { x: 30; y: 4; width: 56; height: 17; size: 15; centred: true; color: Theme.highlight; text: "评奖" }
        Title { objectName: "Jiangcount"; x: 30; y: 21; width: 56; height: 17; size: 15; centred: true; color: Theme.white }
    }

    TapArea {
        objectName: "btn_rdmE"
        property string component: "EncounterBubble"
        x: 436; y: 392; width: 96; height: 96
        visible: false

        Figure { objectName: "skele_rdmEButton"; anchors.fill: parent; source: "Spine/EncounterBubble" }
    }
}
