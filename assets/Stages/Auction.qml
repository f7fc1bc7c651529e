import QtQuick
import QtQuick.Timeline
import Kit

// The sale room: an easel for the lot, a price board and a row of guests; the auctioneer stands under the arch.
Figure {
    id: scene

    property real beat

    width: 540; height: 960
    clip: true
    autoplay: "idle"

    Sprite { source: "Stages/parts/auction_room" }
    Sprite { id: leftPaddle; source: "Stages/parts/paddle"; x: 58; y: 452; width: 33; height: 60; transformOrigin: Item.Bottom }
    Sprite { id: rightPaddle; source: "Stages/parts/paddle"; x: 444; y: 452; width: 33; height: 60; transformOrigin: Item.Bottom }
    Spectator { who: "clerk_back"; x: 4; y: 462; width: 70; height: 83; beat: scene.beat }
    Spectator { who: "auntie_back"; x: 81; y: 467; width: 70; height: 83; beat: scene.beat }
    Spectator { who: "hiker_back"; x: 158; y: 465; width: 70; height: 83; beat: scene.beat }
    Spectator { who: "grandpa_back"; x: 235; y: 463; width: 70; height: 83; beat: scene.beat }
    Spectator { who: "painter_back"; x: 312; y: 468; width: 70; height: 83; beat: scene.beat }
    Spectator { who: "granny_back"; x: 389; y: 466; width: 70; height: 83; beat: scene.beat }
    Spectator { who: "reader_back"; x: 466; y: 464; width: 70; height: 83; beat: scene.beat }
    Sprite { source: "Stages/parts/auction_chairs"; y: 528 }

    Clip {
        name: "idle"; duration: 4
        KeyframeGroup {
            target: scene; property: "beat"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4000; value: 1 }
        }
        Sway { target: leftPaddle; property: "rotation"; values: [-8, 10, -8] }
        Sway { target: rightPaddle; property: "y"; values: [472, 446, 472] }
    }
}
