import QtQuick
import Kit
import Inkyears

// A raised square tile with an icon, and a caption that hangs below it.
TapArea {
    id: button

    property alias source: picture.source
    property alias text: label.text
    property alias textColor: label.color
    property alias size: label.size
    property alias color: face.color
    property bool grey: false

    width: 68
    height: width + 5

    Box {
        y: 5; width: face.width; height: face.height
        radius: face.radius; outline: Theme.outline; color: Theme.wood
    }
    Box {
        id: face
        y: button.pressed ? 4 : 0; width: button.width; height: button.height - 5
        radius: height * 0.28; outline: Theme.outline; color: Theme.cream

        SvgPicture {
            id: picture
            anchors { fill: parent; margins: face.height * 0.12 }
            grey: button.grey || !button.interactable
        }
    }
    Label {
        id: label
        anchors { top: parent.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
        size: 18
    }
}
