import QtQuick
import Kit
import Inkyears

// A raised button with a caption and, if wanted, an icon before it. Gold marks a screen's one main action.
TapArea {
    id: button

    property alias text: label.text
    property alias labelName: label.objectName
    property alias size: label.size
    property alias rich: label.rich
    property alias icon: picture.source
    property string tone: "teal"
    property bool grey: false
    property real radius: Math.min(18, height * 0.32)
    readonly property string shownTone: grey || !interactable ? "grey" : tone

    width: 160
    height: 56

    Box {
        y: 5; width: button.width; height: button.height - 5
        radius: button.radius; outline: Theme.outline
        color: Qt.darker(face.color, 1.35)
    }
    Box {
        id: face
        y: button.pressed ? 4 : 0; width: button.width; height: button.height - 5
        radius: button.radius; outline: Theme.outline
        color: Theme.tones[button.shownTone]

        Box { x: 12; y: 6; width: face.width - 24; height: 5; radius: 3; color: "#70FFFFFF" }
        SvgPicture {
            id: picture
            readonly property real room: source === "" ? 0 : width + (label.text === "" ? 0 : 4)
            x: Math.max(8, (face.width - room - label.contentWidth) / 2)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(32, face.height - 12); height: width
            grey: button.shownTone === "grey"
        }
        Title {
            id: label
            anchors { fill: parent; leftMargin: 8 + picture.room; rightMargin: 8 }
            size: button.height >= 52 ? Theme.heading : Theme.body
            centred: true
            color: Theme.toneText[button.shownTone]
        }
    }
}
