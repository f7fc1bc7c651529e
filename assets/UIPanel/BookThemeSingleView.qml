import QtQuick
import Kit

// A theme to choose, in the frame of its rarity.
View {
    id: row
    property bool locked
    component: "BookThemeSingleView"
    width: 106; height: 124

    Card {
        id: card
        objectName: "img"
        anchors.fill: parent
        color: row.locked ? "#EFE8DF" : Theme.cream

        Item {
            x: 13; y: 8; width: 80; height: 80
            opacity: row.locked ? 0.55 : 1

            Box { anchors { fill: parent; margins: 6 } radius: 12; color: Theme.paper }
            Sprite { objectName: "img_icon"; anchors { fill: parent; margins: 12 } grey: row.locked }
            Sprite { objectName: "outFrameImg"; anchors.fill: parent }
        }
        Sprite { visible: row.locked; x: 74; y: 4; width: 28; height: 28; source: "ICON/ui/lock" }
        Box {
            x: 30; y: 74; width: 46; height: 20; radius: 10
            color: row.locked ? "#A89888" : Theme.brown

            Title { objectName: "txt_lv"; anchors.fill: parent; size: 15; centred: true; color: Theme.white }
        }
        Label {
            objectName: "txt_name"
            x: 4; y: 94; width: 98; height: 26
            size: 19; centred: true; color: card.selected ? Theme.ink : Theme.muted
        }
    }
}
