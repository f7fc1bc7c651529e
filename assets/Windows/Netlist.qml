import QtQuick
import Kit

// The sites, one a page: what each is like, what it pays and how many read there.
Panel {
    component Fact: Well {
        property alias caption: caption.text
        property alias source: icon.source
        property alias labelName: value.objectName

        width: 208; height: 64; radius: 14

        Sprite { id: icon; x: 10; y: 14; width: 36; height: 36 }
        Label { id: caption; x: 54; y: 6; height: 22; size: Theme.small; color: Theme.muted }
        Title { id: value; x: 54; y: 28; width: 146; height: 30; size: 22; color: Theme.brown }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        objectName: "netMessage"
        height: 500
        title: "网站介绍"

        Sprite { objectName: "img_site"; x: 0; y: 8; width: 96; height: 96 }
        Title { objectName: "netName"; x: 112; y: 16; width: 320; height: 44; size: 32; color: Theme.ink }
        Label { objectName: "Users"; x: 112; y: 64; width: 320; height: 30; size: 20; color: Theme.teal }
        Well {
            y: 120; width: 432; height: 128; radius: 16

            Label {
                objectName: "netDscript"
                anchors { fill: parent; margins: 14 }
                size: 20; wrap: true; fit: true
                verticalAlignment: Text.AlignTop
            }
        }
        Fact { y: 264; caption: "每章字数"; source: "ICON/ui/pencil"; labelName: "netWords" }
        Fact { x: 224; y: 264; caption: "每章稿费"; source: "ICON/ui/coin"; labelName: "netPays" }

        Button { objectName: "btn_last"; x: 0; y: 356; width: 132; height: 56; tone: "teal"; text: "上一家" }
        Button { objectName: "btn_next"; x: 300; y: 356; width: 132; height: 56; tone: "teal"; text: "下一家" }
    }
}
