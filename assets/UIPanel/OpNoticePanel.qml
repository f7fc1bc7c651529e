import QtQuick
import Kit
import "Common"

// Asks before a save slot is deleted or overwritten.
Panel {
    component: "OpNoticePanel"

    Overlay {}
    Dialog {
        height: message.height + 148
        title: "存档"
        closable: false

        Message { id: message; objectName: "Msg"; rich: false; fit: false }
        Answers { okName: "SurBtn"; cancelName: "BackBtn" }
    }
}
