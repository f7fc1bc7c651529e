import QtQuick
import Kit

// A row of the task window.
ListRow {
    component: "SingleTaskPanel"
    height: 132

    ItemCell { x: 12; y: 24; iconName: "img_taskIcon" }
    Label { objectName: "txt_taskName"; x: 108; y: 10; width: 168; height: 30; size: 22 }
    Label { objectName: "txt_detail"; x: 108; y: 40; width: 168; height: 44; size: Theme.small; color: Theme.muted; wrap: true; fit: true }
    Bar { objectName: "img_processBar"; x: 108; y: 88; width: 168; height: 16; tint: fill < 1 ? Theme.teal : Theme.green }
    Title { objectName: "txt_process"; x: 108; y: 105; width: 168; height: 22; size: 17; color: Theme.brown; centred: true }
    Row {
        objectName: "trans_awards"
        x: 354 - width / 2; y: 4
        spacing: 8
        scale: 0.84
    }
    Button { objectName: "trans_noAccomplish"; x: 288; y: 80; width: 132; height: 46; text: "未完成"; interactable: false }
    Button {
        objectName: "btn_getReward"
        x: 288; y: 80; width: 132; height: 46
        tone: "gold"; text: "领取"

        RedDot { objectName: "obj_redPoint"; anchors.topMargin: -2 }
    }
}
