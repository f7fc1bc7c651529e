import QtQuick
import Kit

// A speech bubble that points at a control. Code sizes and places it, and it takes no taps.
Panel {
    component: "PushTipPanel"

    Frame {
        objectName: "trans_content"
        width: 160
        height: 80
        radius: 14

        Sprite { objectName: "img_from"; x: -14; y: 29; source: "UIPanel/Common/bubble_arrow" }
        Label { objectName: "txt_des"; anchors.centerIn: parent; width: 140; size: 18; wrap: true; rich: true }
    }
}
