import QtQuick
import Kit

// What readers say about the serial, each line with the readers who agree.
Panel {
    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        objectName: "UploadBack"
        title: "读者书评"
        height: 700

        Row {
            spacing: 8
            Sprite { width: 36; height: 36; source: "ICON/ui/comment" }
            Label { height: 36; size: 18; color: Theme.muted; text: "书友们在评论区吵翻了天：" }
        }
        Scroll {
            objectName: "CommentMask"
            anchors { fill: parent; topMargin: 48; bottomMargin: 4 }

            Item {
                objectName: "mask"
                width: 432; height: grid.height

                Column { id: grid; objectName: "grid"; width: 432; spacing: 6 }
            }
        }
    }
}
