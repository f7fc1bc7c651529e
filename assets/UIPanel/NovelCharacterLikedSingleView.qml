import QtQuick
import Kit

// A character of a finished or running novel, with the readers who like them.
ListRow {
    component: "NovelCharacterLikedSingleView"
    height: 104

    Box {
        x: 12; y: 8; width: 88; height: 88; radius: 44; color: Theme.paper; outline: Theme.outline
        Item { objectName: "trans_avatar"; anchors { fill: parent; margins: 4 } }
    }
    Title { objectName: "txt_name"; x: 112; y: 14; width: 200; height: 36; size: Theme.heading }
    Label { objectName: "txt_career"; x: 112; y: 56; width: 200; height: 30; size: 18; color: Theme.muted }
    Sprite { x: 316; y: 20; width: 28; height: 28; source: "ICON/ui/heart" }
    Title { objectName: "txt_likes"; x: 348; y: 16; width: 76; height: 36; size: Theme.heading; color: Theme.red }
    Label { x: 316; y: 56; width: 108; height: 28; size: 15; color: Theme.muted; text: "位读者喜欢" }
}
