import QtQuick
import Kit

// The slot machine, and the tray with what it has paid.
Panel {
    component: "GFLotteryPanel"
    isRepeatable: false

    Paper { color: Theme.brown }
    Sprite { x: -130; y: -60; width: 800; height: 800; source: "GoldFinger/rays"; opacity: 0.25 }
    Item {
        objectName: "trans_content"
        x: 54; y: 60; width: 460; height: 520

        Rectangle { x: 60; y: 160; width: 300; height: 180; color: Theme.paper }
        Item { objectName: "trans_awardSlotWindow"; x: 70; y: 170; width: 150; height: 160; clip: true }
        Item { objectName: "trans_multiSlotWindow"; x: 236; y: 170; width: 114; height: 160; clip: true }
        Figure { objectName: "ske_machine"; source: "Spine/SlotMachine" }
        Title { objectName: "tmp_awardPercentVal"; x: 130; y: 366; width: 160; height: 44; size: 34; centred: true; color: Theme.gold }
        TapArea { objectName: "btn_startRolling"; x: 390; y: 110; width: 70; height: 230 }
        Stamp { objectName: "trans_tryAgain"; x: 286; y: 430; text: "还能再摇！"; color: Theme.paper }
    }
    Frame {
        x: 30; y: 616; width: 480; height: 188

        Heading { x: 20; y: 12; width: 440; text: "本次收获" }
        Scroll {
            objectName: "scroll_curAward"
            x: 20; y: 56; width: 440; height: 124; horizontal: true
            Row { objectName: "transGrid_curAward"; spacing: 8 }
        }
    }
    Button { objectName: "btn_confirmAndAcceptAward"; x: 140; y: 840; width: 260; height: 68; size: 30; tone: "gold" }
    Button { objectName: "btn_skip"; x: 190; y: 846; icon: "ICON/ui/skip"; text: "跳过" }
}
