import QtQuick
import Inkyears

// A coloured pill that grows with its text.
Box {
    id: badge

    property alias text: label.text
    property alias labelName: label.objectName
    property alias size: label.size
    property string tone: "teal"

    width: label.implicitWidth + 22
    height: label.size + 12
    radius: height / 2
    outline: 2
    color: Theme.tones[tone]

    Label { id: label; anchors.centerIn: parent; size: Theme.small; color: Theme.toneText[badge.tone] }
}
