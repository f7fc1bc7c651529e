import QtQuick
import Kit

// A random encounter: its picture and question, then the end the timing game decided, with what it gives and takes.
Panel {
    component: "RdmEncounterPanel"
    isRepeatable: false

    Overlay {}
    Dialog {
        height: 676
        titled: false
        closeName: "btn_closeForAmoment"
        padding: 24

        Ribbon { objectName: "obj_title_question"; anchors.horizontalCenter: parent.horizontalCenter; y: -52; text: "奇遇" }
        Ribbon { objectName: "obj_title_goodEnd"; anchors.horizontalCenter: parent.horizontalCenter; y: -52; text: "好运降临"; visible: false }
        Ribbon { objectName: "obj_title_badEnd"; anchors.horizontalCenter: parent.horizontalCenter; y: -52; text: "出师不利"; visible: false }

        Well {
            y: 20
            width: parent.width; height: 256
            color: Theme.cream; color2: Theme.highlight

            Sprite { objectName: "rimg_rdmEIcon"; anchors.centerIn: parent; width: 400; height: 240 }
            Stamp { objectName: "obj_goodluck"; x: 300; y: 12; text: "好运"; outlineColor: Theme.green; visible: false }
            Stamp { objectName: "obj_badluck"; x: 300; y: 12; text: "倒霉"; visible: false }
        }

        Item {
            objectName: "trans_question"
            y: 288
            width: parent.width; height: 340

            Frame {
                width: parent.width; height: 176
                color: Theme.paper

                Label {
                    objectName: "txt_questionContent"
                    anchors { fill: parent; margins: 16 }
                    wrap: true; fit: true; size: 20
                }
            }
            Label { y: 190; width: parent.width; height: 24; size: 16; color: Theme.muted; centred: true; text: "接受要拼一把手速，拒绝可恢复30点体力" }
            Row {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: 16

                Button { objectName: "btn_cancel"; width: 200; height: 64; tone: "teal"; text: "否" }
                Button { objectName: "btn_ok"; width: 200; height: 64; tone: "gold"; text: "是" }
            }
        }

        Item {
            objectName: "trans_answer"
            y: 288
            width: parent.width; height: 340
            visible: false

            Frame {
                width: parent.width; height: 128
                color: Theme.paper

                Label {
                    objectName: "txt_answerContent"
                    anchors { fill: parent; margins: 14 }
                    wrap: true; fit: true; size: 19
                }
            }
            Label {
                objectName: "txt_getOrLose"
                y: 134
                width: parent.width; height: 50
                rich: true; wrap: true; centred: true; size: 17
            }
            Grid {
                objectName: "trans_grid_awards"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 188
                columns: 5
                spacing: 8
            }
            Row {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: 16

                Button { objectName: "btn_acceptNormally"; width: 200; height: 64; tone: "teal"; text: "收下" }
                Button { objectName: "btn_acceptSuperly"; width: 200; height: 64; tone: "gold"; icon: "ICON/ui/video"; text: "双倍领取" }
            }
        }
    }
}
