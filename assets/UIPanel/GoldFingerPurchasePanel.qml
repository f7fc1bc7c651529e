import QtQuick
import Kit

// How many of an offer to buy.
Panel {
    component: "GoldFingerPurchasePanel"

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "购买"
        width: 440
        height: 452

        ItemCell { objectName: "img_item"; width: 104 }
        Label { objectName: "txt_name"; x: 120; width: 272; height: 32; size: Theme.heading }
        Badge { objectName: "txt_itemTypeName"; x: 120; y: 40 }
        Label { objectName: "txt_holdCount"; x: 120; y: 76; width: 272; size: 18; color: Theme.muted }
        Well {
            y: 120; width: parent.width; height: 100
            Label { objectName: "txt_des"; anchors { fill: parent; margins: 12 } size: 18; wrap: true; fit: true }
        }
        Row {
            y: 240; anchors.horizontalCenter: parent.horizontalCenter; spacing: 12
            Button { objectName: "btn_dec"; width: 56; height: 52; tone: "cream"; icon: "ICON/ui/minus" }
            Input { objectName: "iptfd_countToBuy"; width: 120; centred: true; maximumLength: 5 }
            Button { objectName: "btn_inc"; width: 56; height: 52; tone: "cream"; icon: "ICON/ui/plus" }
        }
        Amount { objectName: "txt_cost"; x: 44; y: 330; size: 28; source: "ICON/ui/gold_finger" }
        Button { objectName: "btn_confirmBuy"; anchors { bottom: parent.bottom; right: parent.right } width: 200; tone: "gold"; text: "确认购买" }
    }
}
