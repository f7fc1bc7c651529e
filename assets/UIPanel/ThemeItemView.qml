import QtQuick
import Kit

// A theme card: its picture in the frame of its rarity, its level and the copies toward the next one.
View {
    component: "ThemeItemView"
    width: 132
    height: 204

    Item {
        x: 6; width: 120; height: 160

        Sprite { objectName: "img_outFrame"; anchors.fill: parent }
        Sprite { objectName: "img_frame"; x: 16; y: 22; width: 88; height: 88 }
        Sprite { objectName: "img_icon"; x: 22; y: 28; width: 76; height: 76 }
        Box {
            x: 36; y: 6; width: 48; height: 22; radius: 11; color: Theme.brown
            Title { objectName: "txt_level"; anchors.fill: parent; size: 15; centred: true; color: Theme.white }
        }
        Label { objectName: "txt_name"; x: 10; y: 112; width: 100; height: 28; size: 18; centred: true }
        Title { objectName: "tmp_count"; visible: false; width: 1; height: 1 }
    }
    Bar {
        objectName: "img_expBar"
        x: 6; y: 166; width: 120; height: 24
        tint: Theme.green
        Title { objectName: "txt_exp"; anchors.fill: parent; size: 15; centred: true }
    }
    Box {
        objectName: "obj_expOnFull"
        x: 100; y: 160; width: 32; height: 32; radius: 16; color: Theme.green; visible: false
        Sprite { anchors { fill: parent; margins: 6 } source: "ICON/ui/arrow_up" }
    }
    Box {
        objectName: "obj_levelOnMax"
        x: 100; y: 160; width: 32; height: 32; radius: 16; color: Theme.gold; visible: false
        Sprite { anchors { fill: parent; margins: 5 } source: "ICON/ui/crown" }
    }
    RedDot { objectName: "obj_redPoint"; visible: false }
    TapArea { objectName: "btn"; anchors.fill: parent }
}
