import QtQuick
import Kit

// A book type and a theme's stars for it. The symbols move closer together as they grow in number.
View {
    id: row

    readonly property int symbols: stars.children.length + moons.children.length + suns.children.length
    readonly property real gap: Math.min(3, (width - 128) / Math.max(1, symbols) - 22)

    component: "FitSingleView"
    width: 432
    height: 32

    Well { anchors.fill: parent; radius: 10 }
    Label { objectName: "txt_name"; x: 8; width: 56; height: row.height; size: 18; centred: true }
    Row {
        x: 72; y: 5
        spacing: row.gap
        Row { id: stars; objectName: "trans_grid"; spacing: row.gap }
        Row { id: moons; objectName: "trans_higherGrid"; spacing: row.gap }
        Row { id: suns; objectName: "trans_highestGrid"; spacing: row.gap }
    }
    Title { objectName: "obj_plusOne"; x: row.width - 40; width: 32; height: row.height; size: 22; centred: true; color: Theme.red; text: "+1" }
}
