import QtQuick
import Kit

// What the internet says of the writer, over the ranking of the richest ones.
Panel {
    component Place: Well {
        id: row
        property int place
        property bool isPlayer: false
        objectName: "place" + place
        width: 432; height: 38; radius: 10
        color: isPlayer ? Theme.highlight : place % 2 === 1 ? Theme.cream : Theme.paper

        Sprite { x: 10; y: 3; width: 32; height: 32; source: ["ICON/ui/crown", "ICON/ui/trophy", "ICON/ui/medal"][row.place - 1] ?? "" }
        Title { x: 6; width: 40; height: 38; size: 22; centred: true; color: Theme.muted; text: row.place > 10 ? "…" : row.place > 3 ? row.place : "" }
        Label { objectName: "txt_name"; x: 56; width: 176; height: 38; color: row.isPlayer ? Theme.red : Theme.ink }
        // A fortune at the purse's cap runs to nineteen characters; the figure shrinks to its room.
        Sprite { x: 240; y: 5; width: 28; height: 28; source: "ICON/ui/coin" }
        Title { objectName: "txt_money"; x: 274; width: 150; height: 38; size: 20 }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 808
        title: "作家小传"

        Well {
            objectName: "role1"
            width: parent.width; height: 268
            Label { objectName: "txt_profile"; x: 116; y: 8; width: 304; height: 252; size: 19; wrap: true; rich: true }
            Box {
                x: 12; y: 88; width: 92; height: 92; radius: 46; color: Theme.ink
                Sprite { objectName: "img_head"; anchors { fill: parent; margins: 2 } }
            }
        }
        Heading { y: 280; text: "作家富豪榜" }
        Column {
            objectName: "role2"
            y: 318
            Place { place: 1 }
            Place { place: 2 }
            Place { place: 3 }
            Place { place: 4 }
            Place { place: 5 }
            Place { place: 6 }
            Place { place: 7 }
            Place { place: 8 }
            Place { place: 9 }
            Place { place: 10 }
            Place { place: 11 }
        }
    }
}
