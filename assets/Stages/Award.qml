import QtQuick
import QtQuick.Timeline
import Kit

// The monthly award ceremony: a curtained stage with a big screen and a podium, seen over the audience.
Figure {
    id: scene

    property real beat

    width: 540; height: 960
    clip: true
    autoplay: "idle"

    Sprite { source: "Stages/parts/award_hall" }
    Sprite { id: bulbsA; source: "Stages/parts/award_bulbs_1"; x: 70; y: 102 }
    Sprite { id: bulbsB; source: "Stages/parts/award_bulbs_2"; x: 70; y: 102 }
    Sprite { id: leftBeam; source: "Stages/parts/spotlight"; x: -80; y: -20; transformOrigin: Item.Top; rotation: -22 }
    Sprite { id: rightBeam; source: "Stages/parts/spotlight"; x: 420; y: -20; transformOrigin: Item.Top; rotation: 18 }
    Spectator { who: "student_back"; x: -1; y: 616; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "reader_back"; x: 77; y: 623; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "hiker_back"; x: 155; y: 621; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "auntie_back"; x: 233; y: 619; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "gamer_back"; x: 311; y: 617; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "schoolgirl_back"; x: 389; y: 624; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "clerk_back"; x: 467; y: 622; width: 75; height: 88; beat: scene.beat }
    Sprite { source: "Stages/parts/seats_far"; y: 688 }
    Spectator { who: "runner_back"; x: -16; y: 688; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "skater_back"; x: 80; y: 693; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "painter_back"; x: 176; y: 690; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "grandpa_back"; x: 272; y: 695; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "granny_back"; x: 368; y: 692; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "student_back"; x: 464; y: 689; width: 92; height: 109; beat: scene.beat }
    Sprite { source: "Stages/parts/seats_near"; y: 778 }
    Sprite { source: "Stages/parts/balcony"; y: 880 }

    Clip {
        name: "idle"; duration: 4
        KeyframeGroup {
            target: scene; property: "beat"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4000; value: 1 }
        }
        Sway { target: bulbsA; property: "opacity"; values: [1, 0, 1, 0, 1] }
        Sway { target: bulbsB; property: "opacity"; values: [0, 1, 0, 1, 0] }
        Sway { target: leftBeam; property: "rotation"; values: [-12, -30, -12] }
        Sway { target: rightBeam; property: "rotation"; values: [24, 12, 24] }
    }
}
