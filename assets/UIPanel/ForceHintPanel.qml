import QtQuick
import Kit
import "Common"

// A question that must be answered.
Panel {
    component: "ForceHintPanel"

    Overlay {}
    Dialog {
        height: message.height + 140
        titled: false
        closable: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -56; width: 64; height: 64; source: "ICON/ui/question" }
        Message { id: message; y: 16 }
        Answers {}
    }
}
