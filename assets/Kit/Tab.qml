import QtQuick
import Inkyears

// One of a row of tabs; code sets `selected`.
TapArea {
    id: tab

    property alias text: label.text
    property alias labelName: label.objectName
    property alias size: label.size
    property bool selected: false

    width: 212
    height: 48

    Box {
        anchors.fill: parent
        radius: 14
        color: tab.selected ? Theme.gold : Theme.cream
        outline: tab.selected ? Theme.outline : 0
    }
    Title {
        id: label
        anchors { fill: parent; margins: 4 }
        size: 22; centred: true
        color: tab.selected ? Theme.ink : Theme.muted
    }
}
