import QtQuick
import Kit

// A signing sale in a bookshop: the writer, the pile of copies, the queue, and the button that keeps the pen moving.
Paper {
    property string component: "E_Sale"

    component Tally: Amount { x: 142; size: 21 }
    component Copy: Sprite {
        property int at

        objectName: "copy" + at
        x: 392 + 66 * Math.floor(at / 10) + at * 5 % 3; y: 482 - 12 * (at % 10)
        width: 64; height: 18
        source: "Stages/parts/book_copy"
    }

    Figure { source: "Stages/Signing"; width: 540; height: 960 }
    Label { objectName: "txt_bookName"; x: 74; y: 54; width: 392; height: 46; size: 32; color: Theme.white; centred: true }
    Title { objectName: "txt_roleName"; x: 74; y: 98; width: 392; height: 34; color: Theme.highlight; centred: true }

    Tally { labelName: "expectedSalesTxt"; y: 168; source: "ICON/ui/chart"; color: Theme.muted }
    Tally { labelName: "currentSalesTxt"; y: 200; source: "ICON/ui/books"; color: Theme.red }
    Tally { labelName: "timeLeftTxt"; y: 232; source: "ICON/ui/clock" }

    Figure { objectName: "roleSGAnime"; x: 80; y: 256; width: 300; height: 300 }
    Item {
        objectName: "bookTrans"
        anchors.fill: parent

        Copy { at: 0 } Copy { at: 1 } Copy { at: 2 } Copy { at: 3 } Copy { at: 4 }
        Copy { at: 5 } Copy { at: 6 } Copy { at: 7 } Copy { at: 8 } Copy { at: 9 }
        Copy { at: 10 } Copy { at: 11 } Copy { at: 12 } Copy { at: 13 } Copy { at: 14 }
        Copy { at: 15 } Copy { at: 16 } Copy { at: 17 } Copy { at: 18 } Copy { at: 19 }
    }
    Onlookers { y: 666 }
    Confetti { x: 270; y: 300 }

    Sprite { source: "ICON/ui/fire"; x: 26; y: 824; width: 40; height: 40 }
    Bar { objectName: "solutionImg"; x: 72; y: 831; width: 436; height: 28; tint: fill > 0.75 ? Theme.red : fill > 0.35 ? Theme.gold : Theme.teal }
    Label { objectName: "txt_hint"; x: 24; y: 872; width: 132; height: 68; size: 18; color: Theme.cream; wrap: true; centred: true; text: "连续点击\n越快卖得越多" }
    Button { objectName: "hitButton"; x: 166; y: 870; width: 208; height: 72; size: 32; tone: "gold"; icon: "ICON/ui/pencil"; text: "签名" }
    Button { objectName: "btn_skip"; x: 396; y: 882; width: 112; height: 50; text: "跳过" }
    Button { objectName: "btn_close"; x: 166; y: 876; width: 208; height: 62; tone: "gold"; text: "查看战果"; visible: false }
}
