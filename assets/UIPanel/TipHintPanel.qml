import QtQuick
import Kit
import "Common"

// A notice with one button; a long one scrolls.
Panel {
    component: "TipHintPanel"

    Overlay {}
    Dialog {
        height: (page.visible ? page.height : message.height) + 148
        title: "提示"
        closable: false

        Message { id: message }
        Well { anchors.fill: page; visible: page.visible }
        Scroll {
            id: page
            objectName: "scroll"
            visible: false
            width: parent.width
            height: Math.max(160, Math.min(480, longText.implicitHeight))

            Label {
                id: longText
                objectName: "txt_scrollContent"
                width: page.width
                padding: 16
                size: 19; wrap: true; rich: true
                lineHeight: 1.15
            }
        }
        Button {
            objectName: "btn_ok"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 200; tone: "gold"; text: "知道了"
        }
    }
}
