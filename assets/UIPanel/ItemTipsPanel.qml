import QtQuick
import Kit

// A small card about one stack of items.
Panel {
    component: "ItemTipsPanel"

    Overlay {}
    Dialog {
        width: 420
        height: 168
        titled: false
        closeName: "btn_closeTips"

        Row { objectName: "grid_tipsPro" }
        Label { objectName: "txt_tipsComponent"; anchors { fill: parent; leftMargin: 112 } wrap: true; fit: true }
    }
}
