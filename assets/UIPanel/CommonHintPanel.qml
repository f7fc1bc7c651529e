import QtQuick
import Kit
import "Common"

// A question under a title.
Panel {
    component: "CommonHintPanel"

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: message.height + 148
        title: "提示"
        closable: false

        Message { id: message }
        Answers {}
    }
}
