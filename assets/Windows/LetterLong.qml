import QtQuick
import Kit

// One letter in the mailbox.
View {
    id: row

    property int status: 0  // 0 waits for a signature, 1 is signed, 2 has lapsed.

    component: "LetterChose"
    width: parent ? parent.width : 400
    height: 124

    Card {
        objectName: "btn"
        anchors.fill: parent
        selected: row.status === 0

        ItemCell { x: 10; y: 12; width: 60; source: "ICON/ui/letter"; grey: row.status === 2; RedDot { objectName: "obj_redPoint" } }
        Label { objectName: "lettletitle"; x: 82; y: 8; width: row.width - 176; height: 30 }
        Label { objectName: "txt_time"; x: row.width - 90; y: 8; width: 80; height: 30; size: 15; color: Theme.muted; horizontalAlignment: Text.AlignRight }
        Label { x: 82; y: 38; size: 15; color: Theme.muted; text: "收件人：" }
        Label { objectName: "txt_writerName"; x: 142; y: 38; size: 15; color: Theme.muted }
        Label { objectName: "txt_content"; x: 82; y: 62; width: row.width - 92; height: 56; size: 15; wrap: true; elide: Text.ElideRight; verticalAlignment: Text.AlignTop }
        Badge {
            x: 40 - width / 2; y: 84; size: 15
            tone: row.status === 0 ? "red" : row.status === 1 ? "green" : "grey"
            text: row.status === 0 ? "待签" : row.status === 1 ? "已签" : "过期"
        }
    }
}
