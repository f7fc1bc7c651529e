import QtQuick
import Kit

// The mailbox, which fills whatever holds it.
Panel {
    Item {
        objectName: "Letters"
        anchors.fill: parent

        Item {
            objectName: "LetterMask"
            anchors.fill: parent

            Scroll {
                objectName: "LetterScroll"
                anchors.fill: parent
                Column { objectName: "grid"; width: parent.width; spacing: 10 }
            }
        }
    }
}
