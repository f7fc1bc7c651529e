import QtQuick
import Kit

// The acknowledgements of a ready-made novel.
Panel {
    component: "NovelThanksToPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "鸣谢"
        // Without an address to visit, the dialog ends under the book's name.
        height: link.visible ? 360 : 240

        Label { width: parent.width; height: 28; size: 18; color: Theme.muted; centred: true; text: "这部小说的故事由" }
        Title { objectName: "txt_writer"; y: 34; width: parent.width; height: 40; size: Theme.heading; centred: true }
        Label { y: 80; width: parent.width; height: 28; size: 18; color: Theme.muted; centred: true; text: "构思，取材于" }
        Label { objectName: "txt_book"; y: 112; width: parent.width; height: 56; size: Theme.body; centred: true; wrap: true }
        Item {
            id: link
            objectName: "obj_url"
            y: 180; width: parent.width; height: 56
            Button { objectName: "btn_url"; anchors.horizontalCenter: parent.horizontalCenter; width: 220; icon: "ICON/ui/link"; text: "去看看原作" }
        }
    }
}
