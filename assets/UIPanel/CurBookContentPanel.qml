import QtQuick
import Kit

// The special book, one chapter a screen.
Panel {
    component: "CurBookContentPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Item {
        objectName: "trans_content"
        anchors.centerIn: parent
        width: 480; height: 720

        Blocker { anchors.fill: parent }
        Frame { anchors.fill: parent; radius: 24 }
        Ribbon { labelName: "txt_label"; anchors.horizontalCenter: parent.horizontalCenter; y: -28 }
        Scroll {
            x: 24; y: 44; width: 432; height: 600

            Box {
                objectName: "trans_txtBg"
                width: 432; height: 200; radius: 14; outline: 2; outlineColor: Theme.wood; color: "#FFFDF8"

                Label { objectName: "txt_curContent"; x: 16; y: 10; width: 400; size: 20; wrap: true; fit: false; verticalAlignment: Text.AlignTop }
            }
        }
        Button { objectName: "btn_left"; x: 24; y: 656; width: 120; height: 48; tone: "teal"; text: "上一章" }
        Label { x: 160; y: 656; width: 160; height: 48; size: 16; centred: true; color: Theme.muted; text: "点空白处合上书" }
        Button { objectName: "btn_right"; x: 336; y: 656; width: 120; height: 48; tone: "teal"; text: "下一章" }
    }
}
