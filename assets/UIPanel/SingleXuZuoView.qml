import QtQuick
import Kit

// One finished book in the list of possible forerunners.
View {
    component: "SingleXuZuoView"
    width: 432; height: 88

    Card {
        objectName: "btn_book"
        anchors.fill: parent
        Sprite { x: 12; y: 14; width: 48; height: 60; source: "ICON/ui/book" }
        Title { objectName: "txt_name"; x: 72; y: 10; width: 260; height: 36; size: Theme.heading }
        Label { objectName: "txt_type"; x: 72; y: 50; width: 200; height: 28; size: 18; color: Theme.muted }
        Badge { x: 336; y: 30; tone: "teal"; labelName: "txt_sequels" }
    }
}
