import QtQuick
import Kit

// One line of facts behind a small icon.
Item {
    id: line

    property alias source: picture.source
    property alias labelName: label.objectName
    property alias color: label.color
    property alias rich: label.rich
    property alias size: label.size

    width: parent.width
    height: 32

    Sprite { id: picture; y: 2; width: 28; height: 28 }
    Label { id: label; x: 36; width: line.width - 36; height: line.height; size: 18 }
}
