import QtQuick
import Kit

// The sale room of a book's TV rights: the lot on the easel, the price board, the auctioneer under the arch, the
// guests, and the four bidders at their desks. The hammer is the only way out.
Panel {
    component: "AuctionPanel"
    isRepeatable: false

    // A bidder's place: the offer bubble, the face, the paddle, the desk with the name and the stars of patience.
    component Seat: Item {
        id: seat

        property int number
        property bool player: false

        objectName: "seat" + number
        x: 8 + number * 132; y: 604
        width: 128; height: 240

        Sprite { objectName: "img_portrait"; x: 9; y: 40; width: 110; height: 110; transformOrigin: Item.Bottom }
        Sprite { objectName: "img_lead"; x: seat.number < 2 ? 4 : 92; y: 44; width: 32; height: 32; source: "ICON/ui/crown"; visible: false }
        Sprite { y: 136; width: 128; height: 55; source: "Stages/parts/bidder_desk" }
        Box {
            x: 14; y: 148; width: 100; height: 30; radius: 10
            color: seat.player ? Theme.gold : Theme.cream

            Label { objectName: "txt_name"; anchors.fill: parent; size: 17; bold: true; centred: true; color: Theme.ink }
        }
        Row { objectName: "trans_grid"; x: 23; y: 196; height: 26; spacing: 2 }
        Box {
            objectName: "trans_offer"
            x: 4; y: 0; width: 120; height: 38; radius: 14
            color: Theme.paper; outline: Theme.outline
            visible: false

            Title { objectName: "txt_offer"; anchors.fill: parent; size: 20; color: Theme.red; centred: true }
        }
    }

    Blocker { anchors.fill: parent }
    Figure { source: "Stages/Auction"; width: 540; height: 960 }

    Label { objectName: "txt_bookName"; x: 84; y: 36; width: 372; height: 42; size: 30; bold: true; color: Theme.brown; centred: true }
    Label { objectName: "txt_label"; x: 84; y: 78; width: 372; height: 30; size: 18; color: Theme.muted; centred: true }

    // The lot: the book on the easel, with its theme and type.
    Item {
        x: 48; y: 168; width: 152; height: 150

        Box {
            x: 34; y: 8; width: 84; height: 104; radius: 6
            color: Theme.blue; outline: Theme.outline

            Box { x: 8; y: 0; width: 6; height: 104; color: "#40FFFFFF" }
            Sprite { objectName: "img_theme"; x: 22; y: 14; width: 44; height: 44 }
            Sprite { objectName: "img_type"; x: 30; y: 62; width: 28; height: 28 }
        }
        Title { x: 0; y: 116; width: 152; height: 28; size: 20; color: Theme.brown; centred: true; text: "电视剧版权" }
    }

    // The price board.
    Item {
        x: 346; y: 190; width: 172; height: 96

        Row {
            x: 12; y: 10; spacing: 4
            Sprite { objectName: "img_theme2"; width: 26; height: 26 }
            Sprite { objectName: "img_type2"; width: 26; height: 26 }
            Label { height: 26; size: 16; color: Theme.cream; text: "当前价格" }
        }
        Title { objectName: "txt_curPrice"; x: 8; y: 42; width: 156; height: 44; size: 30; color: Theme.gold; centred: true }
    }

    Figure { objectName: "ske_auctioneer"; source: "Stages/Auctioneer"; x: 162; y: 188; width: 220; height: 260 }
    Box {
        objectName: "trans_hostSpeak"
        x: 120; y: 124; width: 300; height: 56; radius: 18
        color: Theme.paper; outline: Theme.outline
        visible: false

        Title { objectName: "txt_hostSpeak"; anchors.fill: parent; size: 24; color: Theme.red; centred: true }
    }
    Item {
        objectName: "trans_end"
        x: 330; y: 284; width: 200; height: 70
        visible: false

        Item {
            anchors.centerIn: parent
            scale: 1.6
            Stamp { anchors.centerIn: parent; text: "成交！" }
        }
    }

    Item {
        objectName: "trans_seats"
        anchors.fill: parent

        Seat { number: 0 }
        Seat { number: 1 }
        Seat { number: 2 }
        Seat { number: 3 }
    }

    Label { objectName: "txt_wait"; x: 12; y: 876; width: 150; height: 52; size: 16; color: Theme.cream; wrap: true; centred: true }
    Button { objectName: "btn_offer"; labelName: "txt_offerPrice"; x: 170; y: 868; width: 220; height: 68; size: 24; tone: "gold"; icon: "ICON/ui/coin" }
    SpriteButton { objectName: "btn_speed"; x: 408; y: 874; width: 100; height: 60; source: "ICON/others/btn_pm_beisu_1" }
}
