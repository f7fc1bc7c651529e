import QtQuick
import Kit

// A writer of the wealth ranking below the medals.
ListRow {
    id: row

    property bool isPlayer: false

    component: "WriterRangeCommonSingleView"
    height: 60
    color: isPlayer ? Theme.highlight : Theme.cream

    Title { objectName: "txt_range"; x: 16; y: 6; width: 52; height: 48; size: 26; centred: true }
    Label { objectName: "txt_name"; x: 86; y: 6; width: 200; height: 48; size: 21 }
    Amount { labelName: "txt_count"; anchors { right: parent.right; rightMargin: 16 } y: 12; size: 21 }
}
