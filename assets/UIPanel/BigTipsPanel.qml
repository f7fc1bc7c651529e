import QtQuick
import Kit

// A card that explains one thing.
Panel {
    component: "BigTipsPanel"

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: page.height + 72
        titleName: "txt_label"

        Well { anchors.fill: page }
        Scroll {
            id: page
            objectName: "scroll"
            width: parent.width
            height: Math.min(600, explanation.height)

            Label {
                id: explanation
                objectName: "txt_content"
                width: page.width
                height: Math.max(120, implicitHeight)
                padding: 16
                wrap: true; rich: true
                lineHeight: 1.15
            }
        }
    }
}
