import QtQuick
import Inkyears

// A text field of several lines, with a hint.
InputArea {
    id: field

    property alias placeholder: hint.text
    property int size: 18

    width: 432
    height: 160
    editor: lines
    clip: true

    Box {
        anchors.fill: parent
        radius: 12; outline: Theme.outline
        color: field.interactable ? Theme.white : Theme.cream
        outlineColor: lines.focus ? Theme.teal : Theme.ink
    }
    Label {
        id: hint
        x: 12; y: 8; width: lines.width
        visible: lines.text === "" && !lines.inputMethodComposing
        size: field.size; wrap: true; color: "#AE9A88"
    }
    TextEdit {
        id: lines
        x: 12; width: field.width - 24
        y: 8 - (focus ? Math.max(0, cursorRectangle.y + cursorRectangle.height + 16 - field.height) : 0)
        color: Theme.ink
        selectionColor: Theme.highlight
        selectedTextColor: Theme.ink
        font { family: Theme.textFont; pixelSize: field.size; bold: true }
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
    }
}
