import QtQuick
import Kit

// What the rows of both site rankings show.
ListRow {
    id: row

    property int place: 99
    readonly property var medalColours: [Theme.gold, "#C9D3DC", "#DE9B6B"]

    height: 68

    Card { objectName: "obj_bg_Role"; width: row.width; height: row.height; selected: true }
    ItemCell { iconName: "img_themeBg"; x: 8; y: 7; width: 54; color: row.place >= 1 && row.place <= 3 ? row.medalColours[row.place - 1] : Theme.paper }
    Label {
        objectName: "txt_bookName"
        x: 72; y: 6; width: row.width - x - 12; height: 30
        color: row.place <= 3 ? Theme.red : Theme.ink
    }
    Row {
        x: 72; y: 37

        Label { objectName: "txt_writerName"; height: 24; size: Theme.small; color: Theme.muted }
        Label { objectName: "txt_typeName"; height: 24; size: Theme.small; color: Theme.muted; rightPadding: 4 }
        Sprite { objectName: "img_typeBg"; width: 24; height: 24 }
    }
}
