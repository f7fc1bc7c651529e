import QtQuick
import Kit

// One book's card in the writer's profile.
View {
    id: card

    component: "SingleBookIntroView"
    width: 432
    height: 392

    component Fact: Row {
        property alias caption: head.text
        property alias name: value.objectName
        property alias extraName: extra.objectName
        property alias icon: picture.source
        width: 404; height: 26; spacing: 6
        Sprite { id: picture; width: 24; height: 24 }
        Label { id: head; width: 190; height: 26; size: 16 }
        Label { id: value; height: 26; size: 16 }
        Label { id: extra; width: 180; height: 26; size: 16; color: Theme.brown }
    }

    Card { objectName: "btn_card"; anchors.fill: parent; color: Theme.cream }

    Badge { objectName: "obj_serialTag"; x: 14; y: 12; tone: "teal"; text: "连载中" }
    Badge { objectName: "obj_finishedTag"; x: 14; y: 12; tone: "brown"; text: "已完结" }
    Label { objectName: "txt_net"; x: 330; y: 12; width: 88; height: 28; size: 16; color: Theme.muted; horizontalAlignment: Text.AlignRight }

    ItemCell { iconName: "img_theme"; x: 14; y: 48; width: 72 }
    // What the book is sits on the top line, so that a long name has room for two lines below it.
    Row {
        x: 98; y: 13; spacing: 4
        Sprite { objectName: "img_type"; width: 26; height: 26 }
        Label { objectName: "txt_themeTypeWords"; width: 196; height: 26; size: 16; color: Theme.muted }
    }
    Title { objectName: "txt_name"; x: 98; y: 52; width: 230; height: 40; size: 26 }
    Stamp { objectName: "obj_signed"; x: 330; y: 52; text: "已签约" }
    Stamp { objectName: "obj_onShelf"; x: 330; y: 52; text: "已上架"; outlineColor: Theme.deepGreen }

    Row {
        x: 14; y: 128; spacing: 6
        // Room for a four-figure chapter count; the award count stays below a hundred.
        Well { width: 144; height: 34; color: Theme.paper; Label { objectName: "txt_chapter"; anchors { fill: parent; margins: 4 } size: 16; centred: true } }
        Well { width: 120; height: 34; color: Theme.paper; Label { objectName: "txt_award"; anchors { fill: parent; margins: 4 } size: 16; centred: true } }
        Well { width: 132; height: 34; color: Theme.paper; Label { objectName: "txt_rank"; anchors { fill: parent; margins: 4 } size: 16; centred: true } }
    }
    Label {
        objectName: "txt_des"
        x: 14; y: 168; width: 404; height: 48
        size: 16; color: Theme.muted; wrap: true; fit: false; elide: Text.ElideRight; verticalAlignment: Text.AlignTop
    }

    Column {
        x: 14; y: 220; width: 404; spacing: 2

        Row {
            width: 404; height: 26
            Label { objectName: "txt_lastDingYue"; width: 200; height: 26; size: 16 }
            Label { objectName: "txt_totalDingYue"; width: 204; height: 26; size: 16 }
            Label { objectName: "txt_finishDingYue"; width: 204; height: 26; size: 16 }
        }
        Row {
            width: 404; height: 26; spacing: 6
            Sprite { width: 24; height: 24; source: "ICON/ui/book" }
            Label { objectName: "txt_chuBan"; width: 200; height: 26; size: 16 }
            Label { objectName: "txt_saleCount"; width: 174; height: 26; size: 16; color: Theme.brown }
        }
        Row {
            width: 404; height: 26; spacing: 6
            Sprite { width: 24; height: 24; source: "ICON/ui/tv" }
            Label { objectName: "txt_tv"; width: 200; height: 26; size: 16 }
            Label { objectName: "txt_tvIncome"; width: 174; height: 26; size: 16; color: Theme.brown }
        }
        Row {
            width: 404; height: 26; spacing: 6
            Sprite { width: 24; height: 24; source: "ICON/ui/film" }
            Label { objectName: "txt_movie"; width: 200; height: 26; size: 16 }
            Label { objectName: "txt_movieTime"; width: 174; height: 26; size: 16; color: Theme.brown }
        }
    }

    Label { objectName: "txt_leader"; x: 14; y: 340; width: 300; height: 36; size: 17; color: Theme.brown }
    Item {
        objectName: "obj_avatarRoot"
        x: 348; y: 312; width: 70; height: 70
        Box { anchors.fill: parent; radius: 35; outline: 2; color: Theme.paper }
        Item { objectName: "trans_avatar"; anchors.fill: parent }
    }
}
