import QtQuick
import Kit

// A stack of items: its icon, its count and its name.
View {
    component: "ItemView"
    width: 96
    height: 120

    ItemCell { x: 2; width: 92; iconName: "img_icon"; labelName: "tmp_count" }
    Label { objectName: "txt_itemName"; x: -2; y: 94; width: 100; height: 24; size: Theme.small; centred: true }
    RedDot { objectName: "obj_redPoint"; visible: false }
    TapArea { objectName: "btn"; anchors.fill: parent }
}
