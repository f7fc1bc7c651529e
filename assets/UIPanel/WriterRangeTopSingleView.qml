import QtQuick
import Kit

// One of the three richest writers, with a medal.
ListRow {
    id: row

    property bool isPlayer: false

    component: "WriterRangeTopSingleView"
    height: 76
    color: isPlayer ? Theme.highlight : Theme.cream

    Sprite { objectName: "img_icon"; x: 10; y: 6; width: 64; height: 64 }
    Title { objectName: "txt_name"; x: 86; y: 8; width: 200; height: 60; size: 26 }
    Amount { labelName: "txt_count"; anchors { right: parent.right; rightMargin: 16 } y: 20; size: 24 }
}
