import QtQuick
import Kit

// One reader's tip, with the writer's reply below it.
ListRow {
    component: "SingleDashangCommentView"
    height: lines.height + 24

    Column {
        id: lines
        x: 12; y: 12; spacing: 8

        Item {
            width: 408; height: 92

            Item { objectName: "trans_award"; y: 8; width: 76; height: 76 }
            Badge { objectName: "img_new"; x: -6; y: -6; size: 15; tone: "red"; text: "新" }
            Label { id: name; objectName: "txt_readerName"; x: 88; width: 186; height: 28; size: 18 }
            Sprite { objectName: "img_vipLevel"; x: 92 + name.contentWidth; y: 2 }
            Label { objectName: "txt_time"; x: 312; width: 96; height: 28; size: 15; color: Theme.muted; horizontalAlignment: Text.AlignRight }
            Label { objectName: "txt_readerComment"; x: 88; y: 32; width: 228; height: 60; size: 17; wrap: true; fit: true }
            Button { objectName: "btn_reply"; x: 324; y: 42; width: 84; height: 46 }
        }
        Box {
            objectName: "trans_reply"
            width: 408; height: reply.implicitHeight + 16
            radius: 10; color: Theme.paper

            Sprite { x: 8; y: 6; width: 26; height: 26; source: "ICON/ui/pencil" }
            Label { id: reply; objectName: "txt_reply"; x: 40; y: 8; width: 358; size: Theme.small; wrap: true; rich: true }
        }
    }
}
