import QtQuick
import Kit

// A reader's comment, the reader on the left.
View {
    width: 432; height: 76

    Box {
        x: 0; y: 8; width: 52; height: 52; radius: 26; outline: 2; color: Theme.highlight
        Sprite { x: 8; y: 8; width: 36; height: 36; source: "ICON/ui/fans" }
    }
    Box {
        x: 62; y: 2; width: 370; height: 72; radius: 16; outline: 2; color: Theme.paper
        Box { x: -7; y: 24; width: 14; height: 14; radius: 3; rotation: 45; color: Theme.paper; outline: 2 }
        Rectangle { x: 1; y: 22; width: 10; height: 18; color: Theme.paper }
        Label { objectName: "CommentText"; x: 14; y: 4; width: 270; height: 64; size: 18; wrap: true }
        Sprite { x: 292; y: 24; width: 24; height: 24; source: "ICON/ui/heart" }
        Title { objectName: "People"; x: 316; y: 22; width: 50; height: 28; size: 18; color: Theme.red }
    }
}
