import QtQuick
import Kit

// The auctioneer at his rostrum: waiting, calling the price, and bringing the gavel down.
Figure {
    width: 220; height: 260
    autoplay: "stop"

    Sprite { id: hand; source: "Stages/parts/auctioneer_hand"; x: 134; y: 80; transformOrigin: Item.BottomLeft; rotation: 30 }
    Sprite { source: "Stages/parts/auctioneer_body" }
    Sprite {
        id: head
        source: "Stages/parts/auctioneer_head"; x: 50; y: 4
        transformOrigin: Item.Bottom
        Sprite { id: mouth; source: "Stages/people/mouth_open"; x: 50; y: 87; opacity: 0 }
    }
    Sprite { source: "Stages/parts/rostrum"; y: 150 }
    Item {
        id: gavel
        x: 84; y: 144; rotation: 14
        Sprite { source: "Stages/parts/auctioneer_gavel"; x: -84; y: -80 }
    }
    Sprite { id: strike; source: "Stages/parts/gavel_strike"; x: -12; y: 122; opacity: 0 }

    Clip {
        name: "stop"; duration: 3
        Sway { target: head; property: "rotation"; values: [-2, 2, -2] }
    }

    Clip {
        name: "idle"; duration: 1.2
        Sway { target: head; property: "rotation"; values: [-5, 5, -5] }
        Sway { target: mouth; property: "opacity"; values: [1, 0, 1, 0, 1, 0, 1]; steps: true }
        Sway { target: hand; property: "rotation"; values: [0, -14, 0] }
        Sway { target: gavel; property: "rotation"; values: [36, 48, 36] }
    }

    Clip {
        name: "qiaochuizi"; duration: 1.2
        Sway { target: gavel; property: "rotation"; values: [30, 66, 70, 0, 10, 0, 0]; times: [0, 0.35, 0.5, 0.58, 0.68, 0.78, 1] }
        Sway { target: strike; property: "opacity"; values: [0, 0, 1, 0]; times: [0, 0.56, 0.6, 1] }
        Sway { target: head; property: "y"; values: [4, 0, 9, 4]; times: [0, 0.5, 0.6, 1] }
        Sway { target: mouth; property: "opacity"; values: [0, 1, 1]; times: [0, 0.55, 1]; steps: true }
        Sway { target: hand; property: "rotation"; values: [20, 20, -14, -14]; times: [0, 0.5, 0.7, 1] }
    }
}
