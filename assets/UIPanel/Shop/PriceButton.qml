import QtQuick
import Kit

// A button with what it does above what it costs.
Button {
    id: button

    property alias caption: captionLabel.text
    property alias captionName: captionLabel.objectName
    property alias priceName: price.labelName
    property alias mark: picture.source
    readonly property color ink: Theme.toneText[shownTone]

    width: 200; height: 80

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.pressed ? 14 : 10
        spacing: 4

        Sprite { id: picture; visible: source !== ""; width: 28; height: 28 }
        Title { id: captionLabel; height: 28; size: 22; color: button.ink }
    }
    Amount { id: price; anchors.horizontalCenter: parent.horizontalCenter; y: button.pressed ? 43 : 39; size: 20; color: button.ink }
}
