import QtQuick
import Kit

// The running serial on the book page: its cover, name and contracts, how it is received, the strategies in force,
// and the ways into its details, rankings, live text and readers' comments.
Item {
    objectName: "TheUploading"
    x: 20; y: 646; width: 500; height: 158
    visible: false

    // A small pill with a picture and a figure; the code writes its child "Text".
    component Chip: Box {
        property alias source: picture.source
        property alias labelName: figure.objectName
        property alias textColor: figure.color
        width: Math.max(48, figure.implicitWidth + 36); height: 26; radius: 13; outline: 2; color: Theme.paper
        Sprite { id: picture; x: 3; y: 1; width: 24; height: 24 }
        Title { id: figure; x: 28; height: 26; size: 17; fit: false; centred: true }
    }
    component Tile: Well {
        property alias caption: captionLabel.text
        width: 95; height: 58; radius: 12
        Label { id: captionLabel; x: 4; y: 3; width: parent.width - 8; height: 19; size: 15; color: Theme.muted; centred: true }
    }

    // The cover opens the book's details.
    TapArea {
        objectName: "btn_openBookContent"
        width: 96; height: 154

        Sprite { width: 96; height: 150; source: "Main/serial/cover" }
        Label { objectName: "txt_bookName"; x: 28; y: 19; width: 48; height: 28; size: 15; centred: true; color: Theme.brown }
        Sprite { objectName: "TypeImage"; x: 31; y: 63; width: 46; height: 46 }
        Box {
            x: 56; y: 100; width: 36; height: 36; radius: 18; outline: 2; color: Theme.cream
            Sprite { objectName: "ThemeImage"; x: 4; y: 4; width: 28; height: 28 }
        }
        Stamp { objectName: "obj_zhuangtai"; x: 2; y: 112; opacity: 0; text: "已签约" }
        Stamp { objectName: "obj_zhuangtai2"; x: 2; y: 112; opacity: 0; text: "已上架" }
    }

    // The pills grow with their figures, and the name takes the room they leave.
    Title { objectName: "Bookname"; x: 104; y: 0; width: Math.max(120, chips.x - 108); height: 36; size: 26 }
    Row {
        id: chips
        anchors.right: parent.right; anchors.rightMargin: 52; y: 6; spacing: 2; layoutDirection: Qt.RightToLeft

        Chip { objectName: "Sales"; visible: false; source: "ICON/ui/books"; labelName: "Text" }
        Chip { objectName: "Piaofang"; visible: false; source: "ICON/ui/film"; labelName: "Text" }
        Chip { objectName: "Keng"; visible: false; source: "ICON/ui/pit"; labelName: "Text"; textColor: Theme.red }
    }
    IconButton { objectName: "btn_comments"; x: 454; y: -4; width: 44; source: "ICON/ui/comment" }

    Row {
        x: 104; y: 40; height: 24; spacing: 6
        Title { objectName: "txt_chapterNum"; height: 24; size: 19; color: Theme.brown }
        Label { objectName: "txt_typeAndFit"; width: 138; height: 24; size: 17; color: Theme.muted }
    }
    Chip { objectName: "rankTrans"; x: 308; y: 39; source: "ICON/ui/trophy"; labelName: "BookRank" }
    Chip {
        x: 404; y: 39; source: "ICON/ui/fire"; labelName: "Hot"; textColor: Theme.red
        TapArea { objectName: "Tap"; property string component: "TheSingleView"; anchors.fill: parent }
    }

    Tile {
        x: 104; y: 68; caption: "评分"
        Label { objectName: "BookScore"; x: 2; y: 21; width: 91; height: 36; rich: true; fit: false; centred: true; color: Theme.red; font.family: Theme.titleFont; bold: false }
    }
    Tile {
        x: 203; y: 68; caption: "看过"
        Title { objectName: "BookUsers"; x: 4; y: 20; width: 87; height: 26; size: 24; centred: true }
        Bar { objectName: "img_userBar"; x: 10; y: 47; width: 75; height: 8; tint: Theme.blue }
    }
    Item {
        objectName: "trans_beforeSign2"
        x: 302; y: 68; width: 95; height: 58

        Tile {
            caption: "收藏"
            Title { objectName: "txt_shouCang"; x: 4; y: 21; width: 87; height: 32; size: 24; centred: true }
        }
    }
    Item {
        objectName: "trans_afterSign2"
        x: 302; y: 68; width: 95; height: 58
        visible: false

        TapArea {
            objectName: "Sub"
            property string component: "TheSingleView"
            width: 95; height: 58

            Tile {
                caption: "订阅"
                Title { objectName: "txt_pay"; x: 4; y: 21; width: 87; height: 32; size: 24; centred: true; color: Theme.deepGreen }
            }
        }
    }
    TapArea {
        objectName: "btn_newBookRank"
        x: 401; y: 68; width: 95; height: 58

        Tile {
            caption: "新书榜 ›"
            Label { objectName: "tmp_newBookRank"; x: 4; y: 21; width: 87; height: 32; rich: true; size: 22; centred: true; color: Theme.teal; font.family: Theme.titleFont; bold: false }
        }
    }
    TapArea {
        objectName: "btn_moonCardRank"
        x: 401; y: 68; width: 95; height: 58
        visible: false

        Tile {
            Row {
                x: 6; y: 2; height: 20; spacing: 2
                Sprite { y: 1; width: 18; height: 18; source: "ICON/ui/ticket" }
                Title { objectName: "txt_moonCard"; width: 64; height: 20; size: 16; color: Theme.muted }
            }
            Label { objectName: "tmp_moonCardRank"; x: 4; y: 21; width: 87; height: 32; rich: true; size: 22; centred: true; color: Theme.teal; font.family: Theme.titleFont; bold: false }
        }
    }

    Title { objectName: "Process"; x: 104; y: 130; width: 54; height: 24; size: 18; color: Theme.brown }
    Bar { objectName: "img_processBar"; x: 158; y: 135; width: 88; height: 14; tint: Theme.teal }
    Row { objectName: "trans_grid_strategies"; x: 252; y: 127; spacing: 4 }
}
