import QtQuick
import Kit

// The best book of the five years: where and what it was, how far it went, and who it starred.
View {
    component: "BestBookIntroView"
    width: 400; height: 458

    component Line: Item {
        property alias source: picture.source
        property alias desName: des.objectName
        property alias moneyName: money.objectName
        width: 376; height: 30
        Sprite { id: picture; y: 2; width: 26; height: 26 }
        Label { id: des; x: 32; width: 206; height: 30; size: 16 }
        Title { id: money; x: 242; width: 134; height: 30; size: 17; color: Theme.brown; horizontalAlignment: Text.AlignRight }
    }

    TapArea {
        objectName: "btn"
        anchors.fill: parent

        Frame { anchors.fill: parent; radius: 20 }
    }
    Item {
        x: 12; y: 12; width: 96; height: 132

        Sprite { width: 90; height: 132; source: "Main/serial/cover" }
        Sprite { objectName: "img_bookType"; x: 28; y: 54; width: 40; height: 40 }
        Box {
            x: 54; y: 88; width: 32; height: 32; radius: 16; outline: 2; color: Theme.cream
            Sprite { objectName: "img_bookTheme"; x: 4; y: 4; width: 24; height: 24 }
        }
    }
    Badge { objectName: "lianzaiTag"; x: 112; y: 14; tone: "teal"; text: "连载中"; visible: false }
    Badge { objectName: "wanbenTag"; x: 112; y: 14; tone: "brown"; text: "已完本"; visible: false }
    Label { objectName: "txt_bookNet"; x: 186; y: 12; width: 100; height: 30; size: 16; color: Theme.muted }
    Stamp { objectName: "trans_yiQianYue"; x: 296; y: 10; text: "已签约"; visible: false }
    Stamp { objectName: "trans_yiShangJia"; x: 296; y: 10; text: "已上架"; visible: false }
    Title { objectName: "txt_bookName"; x: 112; y: 48; width: 276; height: 38; size: 26 }
    Label { objectName: "txt_bookThemeAndType"; x: 112; y: 88; width: 276; height: 26; size: 16; color: Theme.brown }
    Label { objectName: "txt_chapter"; x: 112; y: 116; width: 276; height: 26; size: 16; color: Theme.muted }
    Row {
        x: 12; y: 152; spacing: 16
        Label { objectName: "txt_jiangCount"; width: 160; height: 26; size: 16; color: Theme.muted }
        Label { objectName: "txt_bookRank"; width: 200; height: 26; size: 16; color: Theme.muted }
    }
    Well {
        x: 12; y: 184; width: 376; height: 104

        Label { objectName: "txt_fitDes"; x: 10; y: 6; width: 356; height: 92; size: 16; wrap: true; fit: true; color: Theme.brown }
    }
    Item {
        x: 12; y: 294; width: 376; height: 56

        Box {
            objectName: "obj_custCharacter"
            width: 56; height: 56; radius: 14; outline: 2; color: Theme.cream; visible: false
            Item { objectName: "trans_custCharacterSingle"; x: 2; y: 2; width: 52; height: 52 }
        }
        Label { x: 64; width: 40; height: 56; size: 16; color: Theme.muted; text: "主角" }
        Title { objectName: "txt_mainCharacterName"; x: 104; width: 130; height: 56; size: 22 }
        Title { objectName: "txt_finishBookDingYue"; x: 236; width: 140; height: 56; size: 18; color: Theme.deepGreen; horizontalAlignment: Text.AlignRight }
    }
    Column {
        x: 12; y: 354; spacing: 2

        Line { source: "ICON/ui/books"; desName: "txt_saleDes"; moneyName: "txt_saleMoney" }
        Line { source: "ICON/ui/tv"; desName: "txt_TVDes"; moneyName: "txt_TVMoney" }
        Line { source: "ICON/ui/film"; desName: "txt_MovieDes"; moneyName: "txt_MovieTime" }
    }
}
