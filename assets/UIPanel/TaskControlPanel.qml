import QtQuick
import Kit
import "Common"

// The task window: the role's tasks on one tab, the account's on the other.
Panel {
    component: "TaskControlPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 796
        title: "任务"

        Row {
            spacing: 8
            Tab { objectName: "btn_common"; text: "普通任务"; RedDot { objectName: "obj_commonTaskRedPoint" } }
            Tab { objectName: "btn_achieve"; text: "金手指任务"; RedDot { objectName: "obj_achieveTaskRedPoint" } }
        }
        Label { objectName: "txt_tipsOfTask"; y: 52; width: parent.width; height: 32; size: Theme.small; color: Theme.muted; centred: true }
        EmptyNote { visible: rows.height < 1; source: "ICON/ui/trophy"; text: "全部完成，了不起！" }
        Scroll {
            objectName: "trans_showPanel"
            anchors { fill: parent; topMargin: 88; rightMargin: -10 }

            Column { id: rows; objectName: "trans_grid"; spacing: 12 }
        }
    }
}
