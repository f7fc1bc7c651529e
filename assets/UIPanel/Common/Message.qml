import QtQuick
import Kit

// The text of a question or a notice. Its dialog grows with it.
Label {
    objectName: "txt_content"
    width: parent.width
    height: Math.max(96, implicitHeight)
    wrap: true; rich: true; centred: true
    lineHeight: 1.15
}
