import QtQuick
import Kit

// The progress screen of an activity or a study: its animation, a bar with a runner, and the gains at the end.
Item {
    anchors.fill: parent

    component Comment: Label {
        width: 196; height: 30
        size: 16; color: Theme.ink
    }
    component Bullet: Label {
        height: 28
        size: 18; color: Theme.white
        style: Text.Outline; styleColor: Theme.ink
    }

    Overlay {}
    Frame {
        anchors.centerIn: parent
        width: 496; height: 812
        radius: 24

        Title {
            objectName: "txt_des"
            x: 24; y: 20; width: 448; height: 40
            size: Theme.heading; centred: true
        }
        Well {
            x: 24; y: 68; width: 448; height: 292
            radius: 18

            Item {
                objectName: "trans_anim"
                x: 24; y: 16; width: 400; height: 260

                Column {
                    objectName: "trans_animComment"
                    visible: false
                    x: 196; y: 4; spacing: 4

                    Comment { objectName: "txt_comment0" }
                    Comment { objectName: "txt_comment1" }
                    Comment { objectName: "txt_comment2" }
                }
                Item {
                    objectName: "trans_animDanmu"
                    visible: false
                    anchors.fill: parent

                    Bullet { objectName: "txt_danmu0"; x: 150; y: 8; width: 240 }
                    Bullet { objectName: "txt_danmu1"; x: 20; y: 44; width: 240 }
                    Bullet { objectName: "txt_danmu2"; x: 110; y: 80; width: 240 }
                }
                Box {
                    objectName: "trans_topDialog"
                    visible: false
                    x: 120; y: 4; width: 272; height: 52
                    radius: 16; color: Theme.paper; outline: Theme.outline

                    Label { objectName: "txt_dialog"; x: 12; width: 248; height: 52; size: 17; centred: true }
                }
                Box {
                    objectName: "trans_downDialog"
                    visible: false
                    x: 8; y: 200; width: 272; height: 52
                    radius: 16; color: Theme.paper; outline: Theme.outline

                    Label { objectName: "txt_dialog"; x: 12; width: 248; height: 52; size: 17; centred: true }
                }
            }
        }
        Item {
            objectName: "Jindu"
            x: 58; y: 396; width: 380; height: 60

            Bar { objectName: "Jindutiao"; y: 30; width: 380; height: 24; tint: Theme.gold }
            Item { objectName: "trans_left"; y: 30 }
            Item { objectName: "trans_right"; x: 380; y: 30 }
            Sprite { objectName: "img_xiaoren"; x: -22; y: -12; width: 44; height: 44; source: "ICON/ui/pencil" }
        }
        Label {
            objectName: "txt_smallTips"
            x: 24; y: 464; width: 448; height: 52
            size: Theme.small; color: Theme.muted; wrap: true; centred: true
        }
        Sprite {
            objectName: "obj_light"
            visible: false
            x: 98; y: 500; width: 300; height: 200
            source: "UIPanel/Common/rays"; opacity: 0.6
        }
        Box {
            objectName: "Success"
            visible: false
            x: 48; y: 524; width: 400; height: 52
            radius: 26; color: Theme.cream; outline: Theme.outline

            Row {
                anchors.centerIn: parent
                spacing: 4

                Title { objectName: "txt_success"; height: 40; size: Theme.heading; color: Theme.red; fit: false }
                Title { objectName: "tmp_extra"; height: 40; size: Theme.heading; color: Theme.brown; fit: false }
                Title { objectName: "tmp_extraDes"; height: 40; size: Theme.heading; color: Theme.red; fit: false }
            }
        }
        Badge { objectName: "trans_crit"; visible: false; x: 392; y: 510; tone: "gold"; text: "暴击" }
        Flow {
            objectName: "grid_unlock"
            x: 40; y: 596; width: 416; height: 92
            spacing: 12
        }
        Button {
            objectName: "Bconfirm"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 720; width: 240; height: 64
            tone: "gold"; text: "收下了"
        }
    }
}
