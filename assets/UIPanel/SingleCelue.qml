import QtQuick
import Kit

// A combination of two strategy halves.
ListRow {
    id: row
    property bool known
    component: "SingleCelue"
    height: 104

    ItemCell { x: 12; y: 16; width: 72; source: row.known ? "ICON/ui/sparkle" : "ICON/ui/question"; grey: !row.known }
    Title { objectName: "Name"; x: 96; y: 10; width: 170; height: 34 }
    Row {
        anchors { right: parent.right; rightMargin: 12 }
        y: 13; spacing: 4

        Badge { labelName: "Theme1"; tone: row.known ? "teal" : "grey" }
        Badge { labelName: "Theme2"; tone: row.known ? "blue" : "grey" }
    }
    Label { objectName: "Des"; x: 96; y: 46; width: 324; height: 50; size: 17; wrap: true; fit: true; color: Theme.muted }
}
