import QtQuick
import Kit

// A contract on its sheet of paper, with the line to sign on.
Panel {
    Overlay {}
    Sprite {
        objectName: "Paper1"
        anchors.centerIn: parent
        source: "Stages/parts/contract_paper"

        Title { objectName: "hetong"; y: 52; width: parent.width; centred: true; size: 40; color: Theme.red; font.letterSpacing: 8 }
        Label { objectName: "Text1"; x: 44; y: 124; width: 352; height: 300; wrap: true; fit: true; lineHeight: 1.25; verticalAlignment: Text.AlignTop }
        Label { x: 44; y: 448; size: 18; color: Theme.muted; text: "甲方" }
        Label { objectName: "Text2"; x: 44; y: 484; width: 160; height: 40; size: 22 }
        Label { x: 220; y: 448; size: 18; color: Theme.muted; text: "乙方" }
        Item {
            objectName: "yingzhang"
            x: 104; y: 432; rotation: -12; opacity: 0.85
            Sprite { objectName: "img_yinzhang"; width: 96; height: 96 }
        }
        Label { objectName: "PenSign1"; x: 220; y: 480; width: 180; height: 48; size: 34; centred: true; color: "#CC3333" }
        TapArea { objectName: "btn_sign"; x: 212; y: 468; width: 196; height: 72 }
        Box {
            objectName: "tip"
            x: 220; y: 478; width: 180; height: 48
            radius: 14; outline: Theme.outline; color: Theme.gold
            Amount { anchors.centerIn: parent; source: "ICON/ui/pencil"; text: "点此签字" }
        }
        Item {
            objectName: "Pen"
            visible: false
            x: 240; y: 504
            Sprite { x: -6; y: -114; source: "Stages/parts/contract_pen" }
        }
        CloseButton { objectName: "btn_close"; x: 404; y: -12 }
    }
}
