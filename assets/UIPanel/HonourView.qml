import QtQuick
import Kit

// One honour on a book's time line: a medal, the date, and a card that grows with its text.
View {
    id: row

    component: "HonourView"
    width: 432
    height: 84

    Rectangle { x: 20; width: 4; height: row.height + 12; color: Theme.wood }
    Sprite { source: "ICON/ui/medal"; x: 2; width: 40; height: 40 }
    Title { objectName: "txt_time"; x: 52; width: 300; height: 28; size: Theme.body; color: Theme.brown }
    Well {
        objectName: "rect_contentBg"
        x: 46; y: 28; width: row.width - x; height: 54
        outline: 1.5; outlineColor: Theme.wood

        Label { objectName: "txt_des"; x: 16; y: 15; width: 354; size: 18; wrap: true }
    }
}
