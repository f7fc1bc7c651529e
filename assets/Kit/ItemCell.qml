import QtQuick
import Kit
import Inkyears

// A framed icon with a count in its corner.
Box {
    id: cell

    property alias source: picture.source
    property alias iconName: picture.objectName
    property alias tint: picture.tint
    property alias grey: picture.grey
    property alias shine: picture.shine
    property alias text: count.text
    property alias labelName: count.objectName

    width: 84
    height: width
    radius: width * 0.17
    color: Theme.paper
    outline: 2

    SvgPicture { id: picture; anchors { fill: parent; margins: cell.width * 0.1 } }
    Box {
        visible: count.visible && count.text !== ""
        x: cell.width - width - 3; y: cell.height - height - 3
        width: count.contentWidth + 10; height: 20
        radius: 10; color: Theme.brown
    }
    Title {
        id: count
        x: 6; y: cell.height - 23; width: cell.width - 14; height: 20
        size: Theme.small; color: Theme.white; horizontalAlignment: Text.AlignRight
    }
}
