import QtQuick
import Kit

// The best book of the five years: where and what it was, how far it went, and who it starred.
View {
    component: "BestBookIntroView"
    width: 480; height: 420

    component Line: Item {
        property alias source: picture.source
        property alias desName: des.objectName
        property alias moneyName: money.objectName
        width: 452; height: 34
        Sprite { id: picture; y: 3; width: 28; height: 28 }
        Label { id: des; x: 36; width: 250; height: 34; size: 17 }
        Title { id: money; x: 290; width: 162; height: 34; size: 18; color: Theme.brown; horizontalAlignment: Text.AlignRight }
    }

    TapArea {
        objectName: "btn"
        anchors.fill: parent

        Frame { anchors.fill: parent; radius: 20 }
    }
    Item {
        x: 14; y: 12; width: 96; height: 132

        Sprite { width: 90; height: 132; source: "Main/serial/cover" }
        Sprite { objectName: "img_bookType"; x: 28; y: 54; width: 40; height: 40 }
        Box {
            x: 54; y: 88; width: 32; height: 32; radius: 16; outline: 2; color: Theme.cream
            Sprite { objectName: "img_bookTheme"; x: 4; y: 4; width: 24; height: 24 }
        }
    }
    Badge { objectName: "lianzaiTag"; x: 120; y: 14; tone: "teal"; text: "连载中"; visible: false }
    Badge { objectName: "wanbenTag"; x: 120; y: 14; tone: "brown"; text: "已完本"; visible: false }
    Label { objectName: "txt_bookNet"; x: 196; y: 12; width: 160; height: 30; size: 17; color: Theme.muted }
    Stamp { objectName: "trans_yiQianYue"; x: 370; y: 12; text: "已签约"; visible: false }
    Stamp { objectName: "trans_yiShangJia"; x: 370; y: 12; text: "已上架"; visible: false }
    Title { objectName: "txt_bookName"; x: 120; y: 44; width: 340; height: 40; size: 28 }
    Label { objectName: "txt_bookThemeAndType"; x: 120; y: 84; width: 340; height: 26; size: 17; color: Theme.brown }
    Row {
        x: 120; y: 112; spacing: 12
        Label { objectName: "txt_chapter"; width: 132; height: 26; size: 16; color: Theme.muted }
        Label { objectName: "txt_jiangCount"; width: 96; height: 26; size: 16; color: Theme.muted }
        Label { objectName: "txt_bookRank"; width: 100; height: 26; size: 16; color: Theme.muted }
    }
    Well {
        x: 14; y: 152; width: 452; height: 80

        Label { objectName: "txt_fitDes"; x: 12; y: 6; width: 428; height: 68; size: 16; wrap: true; color: Theme.brown }
    }
    Item {
        x: 14; y: 240; width: 452; height: 56

        Box {
            objectName: "obj_custCharacter"
            width: 56; height: 56; radius: 14; outline: 2; color: Theme.cream; visible: false
            Item { objectName: "trans_custCharacterSingle"; x: 2; y: 2; width: 52; height: 52 }
        }
        Label { x: 64; width: 56; height: 56; size: 16; color: Theme.muted; text: "主角" }
        Title { objectName: "txt_mainCharacterName"; x: 108; width: 170; height: 56; size: 24 }
        Title { objectName: "txt_finishBookDingYue"; x: 280; width: 172; height: 56; size: 20; color: Theme.deepGreen; horizontalAlignment: Text.AlignRight }
    }
    Column {
        x: 14; y: 302; spacing: 2

        Line { source: "ICON/ui/books"; desName: "txt_saleDes"; moneyName: "txt_saleMoney" }
        Line { source: "ICON/ui/tv"; desName: "txt_TVDes"; moneyName: "txt_TVMoney" }
        Line { source: "ICON/ui/film"; desName: "txt_MovieDes"; moneyName: "txt_MovieTime" }
    }
}
