import QtQuick
import Kit

// A recommended book on a site's carousel: its kind, its theme, its name and writer.
View {
    id: card

    property int kind: 1  // 1 featured, 2 last month's hottest, 3 a new book pushed.
    readonly property var tones: ["gold", "gold", "red", "teal"]

    component: "SingleLunBoBookView"
    width: 424
    height: 140

    Box {
        x: 6; y: 4; width: card.width - 12; height: 128; radius: 22
        outline: Theme.outline
        color: card.kind === 2 ? "#F7B9A8" : card.kind === 3 ? "#A8DDE0" : "#FFE3A1"
        color2: card.kind === 2 ? "#EE8E7A" : card.kind === 3 ? "#6CC8CF" : "#F5C869"

        Box { x: 14; y: 8; width: parent.width - 28; height: 14; radius: 7; color: "#55FFFFFF" }
        ItemCell { iconName: "img_theme"; x: 16; y: 18; width: 92 }
        Badge { labelName: "txt_kind"; x: 124; y: 16; tone: card.tones[card.kind] }
        Title { objectName: "txt_bookName"; x: 124; y: 52; width: parent.width - 140; height: 40; size: 26 }
        Label { objectName: "txt_writerName"; x: 124; y: 92; width: parent.width - 140; height: 26; size: 17; color: Theme.brown }
    }
}
