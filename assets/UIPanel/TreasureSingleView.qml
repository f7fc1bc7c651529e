import QtQuick
import Kit
import "../GoldFinger"

// A treasure's cell.
View {
    id: cell

    property int rarity

    component: "TreasureSingleView"
    width: 136
    height: 152

    Card {
        objectName: "btn"
        anchors.fill: parent

        RarityGlow { x: 8; y: 8; width: 120; height: 110; rarity: cell.rarity }
        Sprite { objectName: "icon"; x: 28; y: 14; width: 80; height: 80 }
        Row { objectName: "trans_grid_levelstar"; y: 92; anchors.horizontalCenter: parent.horizontalCenter }
        Label { objectName: "tmp_name"; x: 6; y: 120; width: 124; height: 28; size: 18; centred: true }
    }
}
