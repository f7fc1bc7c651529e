import QtQuick
import Kit

// The activity window: money jobs, study and outings, each entry with its costs, and the two ways to start one.
Item {
    anchors.fill: parent

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        width: 504; height: 868; padding: 16
        title: "行动"

        Row {
            spacing: 8
            Tab { objectName: "btn_job"; width: 152; text: "打工赚钱" }
            Tab { objectName: "btn_study"; width: 152; text: "进修学习" }
            Tab { objectName: "btn_light"; width: 152; text: "外出采风" }
        }
        Well {
            objectName: "trans_skill"
            visible: false
            y: 60; width: parent.width; height: 104

            Sprite { x: 12; y: 12; width: 40; height: 40; source: "ICON/ui/pencil" }
            Title { x: 60; y: 10; width: 120; height: 28; size: Theme.body; text: "写作能力" }
            Bar { objectName: "img_skillBar"; x: 60; y: 42; width: 240; height: 22; tint: Theme.green }
            Title { objectName: "txt_skillBar"; x: 60; y: 42; width: 240; height: 22; size: 16; centred: true }
            Row { objectName: "trans_starGrid"; x: 312; y: 36; spacing: 2 }
            Label {
                objectName: "txt_recommendNetName"
                x: 12; y: 72; width: parent.width - 24; height: 26
                size: Theme.small; color: Theme.muted
            }
        }
        Scroll {
            objectName: "trans_scroll"

            property bool study: false

            y: study ? 176 : 60
            width: parent.width; height: study ? 488 : 604

            Column {
                objectName: "trans_Grid"
                width: 472; spacing: 8

                Button {
                    objectName: "btn_playGame"
                    visible: false
                    width: 472; height: 60
                    icon: "ICON/ui/phone"; text: "玩手机游戏"
                }
            }
        }
        Well {
            anchors { bottom: parent.bottom; bottomMargin: 88 }
            width: parent.width; height: 40
            radius: 12

            Row {
                anchors.centerIn: parent
                spacing: 28

                Amount { source: "ICON/item/money"; labelName: "txt_money"; size: 20 }
                Amount { source: "ICON/property/energy"; labelName: "txt_energy"; size: 20 }
                Amount { source: "ICON/property/inspiration"; labelName: "txt_light"; size: 20 }
            }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width; height: 80

            Button {
                objectName: "btn_AD"
                y: 4; width: 220; height: 60
                icon: "ICON/ui/video"; labelName: "txt_adMulti"; text: "三倍收益"
            }
            Label {
                objectName: "txt_noADnum"
                visible: false
                y: 64; width: 220; height: 18; size: 15; color: Theme.muted; centred: true
            }
            Button { objectName: "btn_start"; x: 252; y: 4; width: 220; height: 60; tone: "gold"; text: "开始行动" }
        }
    }
}
