import QtQuick
import Kit

// A legal text: an icon and a summary over a scrolling list of clauses, each a heading and a paragraph.
Panel {
    id: page

    property alias title: dialog.title
    property alias icon: picture.source
    property alias summary: gist.text
    property var clauses: []

    isRepeatable: false

    Overlay {}
    Dialog {
        id: dialog
        height: 760

        Well {
            width: parent.width; height: 92

            Sprite { id: picture; x: 14; y: 14; width: 64; height: 64 }
            Label { id: gist; x: 92; width: 328; height: parent.height; size: 19; wrap: true; color: Theme.brown }
        }
        Scroll {
            objectName: "scroll"
            anchors { fill: parent; topMargin: 104 }

            Column {
                width: 420
                spacing: 12

                Repeater {
                    model: page.clauses

                    Column {
                        id: clause

                        required property var modelData

                        width: 420
                        spacing: 4

                        Heading { text: clause.modelData[0] }
                        Label { width: 420; size: 18; wrap: true; lineHeight: 1.2; text: clause.modelData[1] }
                    }
                }
            }
        }
    }
}
