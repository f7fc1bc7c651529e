import QtQuick
import Inkyears

// A one-line text field with a hint.
InputArea {
    id: field

    property alias placeholder: hint.text
    property int size: Theme.body
    property bool centred: false

    width: 280
    height: 48
    editor: line

    Box {
        anchors.fill: parent
        radius: 12; outline: Theme.outline
        color: field.interactable ? Theme.white : Theme.cream
        outlineColor: line.focus ? Theme.teal : Theme.ink
    }
    Label {
        id: hint
        anchors.fill: line
        visible: line.text === "" && !line.inputMethodComposing
        size: field.size; centred: field.centred; color: "#AE9A88"
    }
    TextInput {
        id: line
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        clip: true
        color: Theme.ink
        selectionColor: Theme.highlight
        selectedTextColor: Theme.ink
        font { family: Theme.textFont; pixelSize: field.size; bold: true }
        horizontalAlignment: field.centred ? TextInput.AlignHCenter : TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
    }
}
