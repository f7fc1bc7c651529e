import QtQuick
import Kit

// The finished books that the new one may continue.
Panel {
    component: "XuZuoPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "选择前作"
        height: 640
        closable: false

        Label { objectName: "txt_type"; width: parent.width; height: 32; size: 18; color: Theme.muted }
        Scroll {
            anchors { fill: parent; topMargin: 44; bottomMargin: 72 }
            Column { objectName: "trans_books"; width: 432; spacing: 8 }
        }
        Column {
            objectName: "trans_noHistory"
            y: 150; width: parent.width; spacing: 12
            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "ICON/ui/books" }
            Label { width: parent.width; height: 56; size: 18; color: Theme.muted; centred: true; wrap: true; text: "还没有完结的作品。\n写完一本，才能给它写续作。" }
        }
        Button { objectName: "btn_cancel"; anchors.bottom: parent.bottom; width: 200; text: "不写续作" }
        Button { objectName: "btn_confirm"; anchors { bottom: parent.bottom; right: parent.right } width: 200; tone: "gold"; text: "就续这本" }
    }
}
