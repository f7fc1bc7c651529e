import QtQuick
import Kit

// One item of the knapsack, up close.
Panel {
    component: "ItemHandlePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        width: 440
        height: use.visible ? 388 : 312
        titled: false
        closeName: "btn_closeItem"

        ItemCell { width: 124; color: Theme.cream; iconName: "img_itemIcon" }
        Title { objectName: "txt_itemName"; x: 144; y: 4; width: 232; height: 40; size: Theme.title; color: Theme.brown }
        Badge { x: 144; y: 52; labelName: "txt_itemType" }
        Label { objectName: "txt_holdCount"; x: 144; y: 90; width: 248; height: 28; size: 18; color: Theme.muted }
        Well {
            y: 140; width: parent.width; height: 124

            Label { objectName: "txt_itemDes"; anchors { fill: parent; margins: 14 } wrap: true; fit: true }
        }
        Button {
            id: use
            objectName: "btn_use"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 200
            tone: "gold"; text: "使用"
        }
    }
}
