import QtQuick
import Kit
import "Common"

// A notice of the real-name check.
Panel {
    component: "RealNameTipHintPanel"

    Overlay {}
    Dialog {
        height: message.height + 208
        closable: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 60; height: 60; source: "ICON/ui/exclaim" }
        Message { id: message; y: 64 }
        Button { objectName: "btn_ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 200; tone: "gold" }
    }
}
