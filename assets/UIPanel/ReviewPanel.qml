import QtQuick
import Kit

// Looks back on a signing sale or a rights auction: what was expected, what came of it, the verdict and the rewards.
Panel {
    component: "ReviewPanel"
    isRepeatable: false
    property real intervalTime: 0.6

    // A figure of the result, counting up on the right.
    component Result: Well {
        property alias caption: caption.text
        property alias name: value.objectName
        property alias icon: picture.source

        width: 432; height: 52

        Sprite { id: picture; x: 12; y: 10; width: 32; height: 32 }
        Label { id: caption; x: 52; width: 140; height: 52; size: 20; color: Theme.muted }
        Title { id: value; x: 190; width: 160; height: 52; size: 26; color: Theme.brown; centred: true }
    }

    Overlay {}
    Dialog {
        height: 760
        closable: false

        Row {
            x: 8; spacing: 8
            Sprite { objectName: "img_theme"; width: 52; height: 52 }
            Sprite { objectName: "img_type"; width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter }
            Column {
                width: 316
                Label { objectName: "txt_bookName"; width: 316; height: 32; size: 24; bold: true; color: Theme.ink }
                Label { objectName: "txt_bookNum"; width: 316; height: 22; size: 17; color: Theme.muted }
            }
        }
        Label { objectName: "txt_tips"; y: 64; width: 432; height: 28; size: 17; color: Theme.teal; centred: true }

        Column {
            objectName: "trans_sales"
            y: 104; spacing: 10
            Result { caption: "预期销量"; icon: "ICON/ui/chart"; name: "txt_saleExpected" }
            Result { caption: "首发销量"; icon: "ICON/ui/books"; name: "txt_saleActual" }
            Result {
                caption: "累计销量"; icon: "ICON/ui/book"; name: "txt_saleTotal"
                Title { objectName: "txt_saleAdded"; x: 340; width: 88; height: 52; size: 20; color: Theme.deepGreen; centred: true }
            }
        }
        Column {
            objectName: "trans_auction"
            y: 104; spacing: 10
            Result { caption: "预估价格"; icon: "ICON/ui/chart"; name: "txt_aucExpected" }
            Result { caption: "成交价格"; icon: "ICON/ui/coin"; name: "txt_aucActual" }
        }

        Item {
            y: 300; width: 432; height: 96
            Title { objectName: "txt_evaluation"; x: 40; width: 170; height: 96; size: 52; color: Theme.red; centred: true }
            Title { objectName: "txt_evaluationDes"; x: 200; width: 210; height: 96; size: 30; color: Theme.brown; centred: true }
        }
        Heading { y: 404; text: "获得奖励" }
        Grid {
            objectName: "trans_grid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 446; columns: 4; spacing: 12
        }
        Button { objectName: "btn_close"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 220; tone: "gold"; text: "收下奖励" }
    }
}
