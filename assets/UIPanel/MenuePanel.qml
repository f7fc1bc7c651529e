import QtQuick
import Kit

// The side menu. It rests off the left edge, and code slides it in and out; while it is in, a tap beside it closes it.
Panel {
    component: "MenuePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose"; visible: false }
    Frame {
        objectName: "Menu"
        x: -18; y: 250; width: 112; height: 432
        radius: 20; color: Theme.paper
        Blocker { anchors.fill: parent }

        Column {
            x: 31; y: 12; spacing: 28

            IconButton { objectName: "QuitAndSave"; source: "ICON/ui/save"; text: "存档"; size: 16 }
            IconButton { objectName: "GameMsg"; source: "ICON/ui/comment"; text: "讨论区"; size: 16 }
            IconButton { objectName: "NetInfo"; source: "ICON/ui/books"; text: "网站"; size: 16 }
            IconButton { objectName: "AddQQ"; source: "ICON/ui/fans"; text: "加群"; size: 16 }
        }
    }
}
