import QtQuick
import Kit

// A reader's comment, the reader on the right.
View {
    width: 432; height: 76

    Box {
        x: 0; y: 2; width: 370; height: 72; radius: 16; outline: 2; color: Theme.cream
        Box { x: 363; y: 24; width: 14; height: 14; radius: 3; rotation: 45; color: Theme.cream; outline: 2 }
        Rectangle { x: 359; y: 22; width: 10; height: 18; color: Theme.cream }
        Sprite { x: 10; y: 24; width: 24; height: 24; source: "ICON/ui/heart" }
        Title { objectName: "People"; x: 34; y: 22; width: 50; height: 28; size: 18; color: Theme.red }
        Label { objectName: "CommentText"; x: 88; y: 4; width: 270; height: 64; size: 18; wrap: true }
    }
    Box {
        x: 380; y: 8; width: 52; height: 52; radius: 26; outline: 2; color: "#CFE6F2"
        Sprite { x: 8; y: 8; width: 36; height: 36; source: "ICON/ui/fans" }
    }
}
