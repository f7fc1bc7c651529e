import QtQuick
import Kit

// A captioned text field of the identity forms.
Item {
    property alias caption: label.text
    property alias icon: picture.source
    property alias inputName: input.objectName
    property alias inputWidth: input.width
    property alias placeholder: input.placeholder
    property alias maximumLength: input.maximumLength

    width: parent.width
    height: 84

    Sprite { id: picture; width: 28; height: 28 }
    Label { id: label; x: 36; height: 28; color: Theme.brown }
    Input { id: input; y: 34; width: parent.width }
}
