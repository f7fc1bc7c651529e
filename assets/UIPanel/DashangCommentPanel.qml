import QtQuick
import Kit

// The readers who sent red packets.
Panel {
    component: "DashangCommentPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "读者打赏"
        height: 740

        Row {
            spacing: 8
            Sprite { width: 40; height: 40; source: "ICON/ui/red_packet" }
            Label { height: 40; size: 18; color: Theme.muted; text: "红包已经入账，回一句谢谢吧。" }
        }
        Scroll {
            objectName: "scroll_comments"
            anchors { fill: parent; topMargin: 48; bottomMargin: 68 }
            Column { objectName: "trans_gridComment"; spacing: 12 }
        }
        Button { objectName: "btn_ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 220; tone: "gold"; text: "收下心意" }
    }
}
