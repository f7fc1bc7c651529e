import QtQuick
import Kit

// The opening comic.
Panel {
    component: "CommicPanel"
    isRepeatable: false

    Rectangle { anchors.fill: parent; color: Theme.cream }
    Figure { objectName: "skele_main"; anchors.fill: parent }
    TapArea { objectName: "btn_next"; anchors.fill: parent }

    IconButton {
        objectName: "btn_mute"
        x: 16; y: 14; width: 48
        source: "ICON/ui/speaker"

        Box {
            objectName: "img_mute"
            x: 4; y: 4; width: 40; height: 40; radius: 12; color: Theme.cream

            Sprite { anchors { fill: parent; margins: 2 } source: "ICON/ui/mute" }
        }
    }
    Button { objectName: "btn_skip"; x: 412; y: 14; width: 112; height: 52; size: 22; icon: "ICON/ui/skip"; text: "跳过" }
}
