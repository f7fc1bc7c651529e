import QtQuick
import Kit
import "Common"

// A question with a "do not remind me" switch.
Panel {
    component: "ToggleHintPanel"

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: message.height + 188
        titled: false
        closable: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -56; width: 64; height: 64; source: "ICON/ui/question" }
        Message { id: message; y: 16 }
        TapArea {
            objectName: "btn"
            anchors { top: message.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
            width: 40 + caption.implicitWidth
            height: Theme.touch

            Box { y: 7; width: 30; height: 30; radius: 8; outline: Theme.outline; color: Theme.white }
            Sprite { objectName: "obj_toggle"; visible: false; x: -1; y: 1; width: 36; height: 36; source: "ICON/ui/tick" }
            Label { id: caption; objectName: "txt_toggle"; x: 40; height: parent.height; size: 18; color: Theme.muted }
        }
        Answers {}
    }
}
