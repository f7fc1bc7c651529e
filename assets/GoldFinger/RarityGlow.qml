import QtQuick
import Kit

// The ground behind a treasure: blue, violet or gold by its rarity, plain paper for anything else.
Box {
    id: glow

    property int rarity: 0

    radius: 14
    outline: 2
    color: rarity === 5 ? "#FFE08A" : rarity === 4 ? "#D9C2F0" : rarity === 3 ? "#BFE0F2" : Theme.paper
    color2: rarity === 5 ? "#F2A33A" : rarity === 4 ? "#A882D2" : rarity === 3 ? "#7FB2DA" : Theme.paper

    Sprite { anchors { fill: parent; margins: 3 } source: "GoldFinger/rays" }
}
