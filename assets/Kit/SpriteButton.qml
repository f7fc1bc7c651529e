import QtQuick
import Kit
import Inkyears

// A picture that is a button.
TapArea {
    id: button

    property alias source: picture.source
    property alias tint: picture.tint
    property alias mirror: picture.mirror
    property alias shine: picture.shine
    property alias slice: picture.slice
    property alias stretch: picture.stretch
    property bool grey: false

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    SvgPicture {
        id: picture
        anchors.fill: parent
        scale: button.pressed ? 0.94 : 1
        grey: button.grey || !button.interactable
    }
}
