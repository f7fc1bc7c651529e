import QtQuick
import Kit

// The books finished in this game, one page each, newest first.
Panel {
    // A line of the page: an icon, a caption, and the value.
    component Line: Well {
        property alias icon: picture.source
        property alias caption: caption.text
        property alias name: value.objectName

        width: 432; height: 46; radius: 12

        Sprite { id: picture; x: 10; y: 7; width: 32; height: 32 }
        Label { id: caption; x: 50; width: 110; height: 46; size: 18; color: Theme.muted }
        // A value that names itself stands in the caption's place.
        Label { id: value; x: caption.text ? 160 : 50; width: 422 - x; height: 46; size: 20; color: Theme.ink }
    }

    Overlay {}
    Dialog {
        title: "已完结作品"
        height: 600

        Item {
            objectName: "Booklist"
            width: 432; height: 528

            Label { objectName: "BooklistPage"; x: 156; y: 472; width: 120; height: 56; size: 20; color: Theme.muted; centred: true }

            Box {
                x: 0; y: 0; width: 84; height: 108; radius: 6; color: Theme.blue; outline: Theme.outline
                Box { x: 10; y: 0; width: 6; height: 108; color: "#40FFFFFF" }
                Sprite { x: 22; y: 30; width: 48; height: 48; source: "ICON/ui/book" }
            }
            Label { objectName: "Name"; x: 100; y: 4; width: 332; height: 40; size: 26; bold: true; color: Theme.brown }
            Label { objectName: "BooklistScore"; x: 100; y: 48; width: 150; height: 30; size: 20; color: Theme.red }
            Label { objectName: "BooklistTypeTheme"; x: 100; y: 78; width: 200; height: 26; size: 17; color: Theme.muted }
            Item {
                objectName: "BooklistType"
                x: 300; y: 50; width: 132; height: 48
                Stamp { objectName: "BooklistS"; x: 10; text: "签约作品" }
                Stamp { objectName: "BooklistZ"; x: 10; text: "上架作品"; outlineColor: Theme.teal }
            }
            Column {
                y: 124; spacing: 8
                Line { icon: "ICON/ui/coin"; caption: "总收入"; name: "BooklistPiaoZS" }
                Line { icon: "ICON/ui/fans"; name: "BooklistD" }
                Line { icon: "ICON/ui/pencil"; caption: "字数"; name: "BooklistWords" }
                Line { icon: "ICON/ui/books"; caption: "实体书"; name: "BooklistPs" }
                Line { icon: "ICON/ui/film"; caption: "电影"; name: "BooklistPiaoS" }
                Line { icon: "ICON/ui/trophy"; caption: "月度奖"; name: "BooklistRank" }
            }
        }
        IconButton { objectName: "btn_last"; x: 0; anchors.bottom: parent.bottom; width: 56; source: "ICON/ui/arrow_left" }
        IconButton { objectName: "btn_next"; anchors { right: parent.right; bottom: parent.bottom } width: 56; source: "ICON/ui/arrow_right" }
    }
}
