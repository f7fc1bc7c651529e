import QtQuick
import QtQuick.Timeline
import Kit

// Premiere night outside the cinema: marquee, poster, red carpet and fans.
Figure {
    id: scene

    property real beat

    width: 540; height: 960
    clip: true
    autoplay: "idle"

    Sprite { source: "Stages/parts/cinema_facade" }
    Sprite { id: bulbsA; source: "Stages/parts/marquee_bulbs_1"; x: 66; y: 154 }
    Sprite { id: bulbsB; source: "Stages/parts/marquee_bulbs_2"; x: 66; y: 154 }
    Spectator { who: "grandpa_standing"; x: 4; y: 552; width: 81; height: 108; beat: scene.beat }
    Spectator { who: "schoolgirl_standing"; x: 70; y: 566; width: 81; height: 108; beat: scene.beat }
    Spectator { who: "painter_standing"; x: 390; y: 566; width: 81; height: 108; beat: scene.beat; mirror: true }
    Spectator { who: "clerk_standing"; x: 456; y: 552; width: 81; height: 108; beat: scene.beat; mirror: true }
    Spectator { who: "skater_standing"; x: 30; y: 636; width: 94; height: 125; beat: scene.beat }
    Spectator { who: "hiker_standing"; x: 416; y: 636; width: 94; height: 125; beat: scene.beat; mirror: true }
    Spectator { who: "auntie_standing"; x: -18; y: 716; width: 104; height: 139; beat: scene.beat }
    Spectator { who: "granny_standing"; x: 454; y: 716; width: 104; height: 139; beat: scene.beat; mirror: true }
    Sprite { id: leftFlash; source: "Stages/parts/flash"; x: 88; y: 652; opacity: 0 }
    Sprite { id: rightFlash; source: "Stages/parts/flash"; x: 404; y: 652; opacity: 0 }

    Clip {
        name: "idle"; duration: 4
        KeyframeGroup {
            target: scene; property: "beat"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4000; value: 1 }
        }
        Sway { target: bulbsA; property: "opacity"; values: [1, 0, 1, 0, 1] }
        Sway { target: bulbsB; property: "opacity"; values: [0, 1, 0, 1, 0] }
        Sway { target: leftFlash; property: "opacity"; values: [0, 0, 1, 0, 0]; times: [0, 0.2, 0.22, 0.3, 1] }
        Sway { target: rightFlash; property: "opacity"; values: [0, 0, 1, 0, 0]; times: [0, 0.65, 0.67, 0.75, 1] }
    }
}
