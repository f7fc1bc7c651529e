pragma ComponentBehavior: Bound

import QtQuick
import Kit

// The ladder of author titles, a page a title.
Panel {
    component: "TitlePanel"
    isRepeatable: false

    component RedBag: Well {
        width: 136; height: 104
        Sprite { objectName: "img_redbag"; x: 36; y: 8; width: 64; height: 64 }
        Label { objectName: "txt_rate"; x: 4; y: 72; width: 128; height: 26; size: 17; centred: true }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 704
        title: "作家称号"

        Box {
            id: showcase
            objectName: "showcase"
            property int rungs: 0
            property int shown: 0
            property int held: 0
            readonly property bool ahead: shown > held
            width: parent.width; height: 272; radius: 18; outline: Theme.outline
            color: ahead ? "#C9D8E6" : "#FFD980"; color2: Theme.cream

            Sprite { x: 111; y: 2; width: 210; height: 210; source: "Creation/glory" }
            Sprite { objectName: "img_head"; x: 156; y: 38; width: 120; height: 120; grey: showcase.ahead }
            Sprite { objectName: "img_frame"; x: 132; y: 14; width: 168; height: 168 }
            Badge {
                x: 12; y: 12
                tone: showcase.ahead ? "grey" : showcase.shown === showcase.held ? "red" : "teal"
                text: showcase.ahead ? "尚未获得" : showcase.shown === showcase.held ? "当前称号" : "曾经拥有"
            }
            Title { objectName: "txt_label"; y: 184; width: parent.width; height: 48; size: 38; centred: true }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 236; spacing: 4
                Repeater {
                    model: showcase.rungs
                    Sprite {
                        required property int index
                        width: 24; height: 24
                        source: index <= showcase.shown ? "ICON/ui/star" : "ICON/ui/star_empty"
                    }
                }
            }
            SpriteButton { objectName: "btn_left"; x: 16; y: 84; width: 56; height: 72; source: "ICON/ui/arrow_left" }
            SpriteButton { objectName: "btn_right"; x: 360; y: 84; width: 56; height: 72; source: "ICON/ui/arrow_right" }
        }

        Sprite { y: 290; width: 56; height: 56; source: "ICON/ui/fans" }
        Label { objectName: "txt_nextDes"; x: 68; y: 282; width: 364; height: 36 }
        // The fans go in full digits, so they take the bar's whole width.
        Bar { objectName: "img_bar"; x: 68; y: 320; width: 364; height: 28; tint: Theme.gold }
        Title { objectName: "txt_fansNeed"; x: 68; y: 320; width: 364; height: 28; size: 17; centred: true }

        Heading { y: 360; text: "读者会送来的红包" }
        Row {
            objectName: "redBags"
            y: 396; spacing: 12
            RedBag { objectName: "redbag1" }
            RedBag { objectName: "redbag2" }
            RedBag { objectName: "redbag3" }
        }

        Heading { y: 512; text: "称号奖励" }
        Well {
            y: 548; width: parent.width; height: 84
            Row {
                objectName: "trans_award"
                x: 12; y: 10; spacing: 12
                ItemCell { iconName: "img_award"; width: 64 }
                Title { objectName: "tmp_awardNumTxt"; height: 64; size: Theme.title }
            }
            Amount {
                objectName: "obj_noAward"
                anchors.centerIn: parent
                size: 20; color: Theme.muted; source: "ICON/ui/gift"; text: "多攒些粉丝，下一个称号就有奖励"
            }
            Button {
                objectName: "btn_getTaskAward"
                x: 284; y: 14; width: 136; tone: "gold"; labelName: "tmp_taskStatus"
                RedDot { objectName: "obj_redPoint"; visible: false }
            }
        }
    }
}
