import QtQuick
import Inkyears
import Kit

// An icon and a number beside it.
Row {
    id: amount

    property alias source: picture.source
    property alias iconName: picture.objectName
    property alias text: label.text
    property alias labelName: label.objectName
    property alias size: label.size
    property alias color: label.color

    spacing: 4

    SvgPicture { id: picture; width: label.size + 10; height: width; source: "ICON/ui/coin" }
    Title { id: label; height: picture.height; size: 22 }
}
