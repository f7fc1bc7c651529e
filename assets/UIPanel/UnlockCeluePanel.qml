import QtQuick
import Kit

// The strategy combinations discovered.
Panel {
    component: "UnlockCeluePanel"
    isRepeatable: false

    Overlay { objectName: "emptyClose" }
    Dialog {
        height: 660
        title: "策略图鉴"

        Scroll {
            anchors { fill: parent; rightMargin: -10 }
            Column { objectName: "trans_grid"; spacing: 8 }
        }
        Column {
            objectName: "obj_empty"
            y: 180; width: parent.width; spacing: 16

            Sprite { x: 156; width: 120; height: 120; source: "ICON/ui/books" }
            Label { width: parent.width; centred: true; color: Theme.muted; text: "还没有发现任何策略组合" }
        }
    }
}
