import QtQuick
import Kit
import "../DevTools"

// A trial of the timing game.
Bench {
    property int goodCount: 14
    property real pointerMoveSpeed: 90
    property real radius: 300

    component: "TestRdmEGame"
    title: "时机试验"
    help: "让指针停在好结果上"

    Frame { x: 12; y: 128; width: 516; height: 620 }
    Column {
        x: 40; y: 148; spacing: 4
        Label { objectName: "timesText" }
        Label { objectName: "goodCountText" }
        Label { objectName: "badCountText" }
    }
    Item { objectName: "gamePanelTrans"; x: 270; y: 630 }
    Box {
        objectName: "pointer"
        x: 263; y: 364; width: 14; height: 266
        transformOrigin: Item.Bottom; radius: 7; outline: Theme.outline; color: Theme.red
    }
    Box { x: 250; y: 610; width: 40; height: 40; radius: 20; outline: Theme.outline; color: Theme.gold }
    Title { objectName: "resultText"; y: 676; width: 540; centred: true; rich: true; size: 34 }
    Button { objectName: "resetBlockButton"; x: 190; y: 790; text: "开始" }
    Button { objectName: "stopPointerButton"; x: 190; y: 790; tone: "gold"; text: "停！" }
}
