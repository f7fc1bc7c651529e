import QtQuick
import Kit

// Enter or delete one saved game.
Panel {
    component: "ArchiveOpPanel"
    isRepeatable: false

    Overlay { objectName: "EmptyClose" }
    Dialog {
        height: 268
        title: "存档"

        Well { width: parent.width; height: 116 }
        Sprite { x: 16; y: 20; width: 76; height: 76; source: "ICON/ui/save" }
        Title { objectName: "RoleName"; x: 108; y: 22; width: 312; height: 36; size: 26 }
        Label { objectName: "SaveTime"; x: 108; y: 64; width: 312; height: 28; size: 18; color: Theme.muted }
        Button { objectName: "DelBtn"; anchors.bottom: parent.bottom; width: 168; tone: "red"; icon: "ICON/ui/trash"; text: "删除" }
        Button { objectName: "LoadBtn"; anchors { right: parent.right; bottom: parent.bottom } width: 244; tone: "gold"; icon: "ICON/ui/book"; text: "进入" }
    }
}
