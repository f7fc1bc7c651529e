import QtQuick
import QtQuick.Timeline
import Kit

// The auditorium during the premiere, seen from the back row.
Figure {
    id: scene

    property real beat

    width: 540; height: 960
    clip: true
    autoplay: "idle"

    Sprite { source: "Stages/parts/cinema_hall" }
    Spectator { who: "auntie_back"; x: -1; y: 592; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "gamer_back"; x: 77; y: 599; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "schoolgirl_back"; x: 155; y: 597; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "clerk_back"; x: 233; y: 595; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "runner_back"; x: 311; y: 593; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "skater_back"; x: 389; y: 600; width: 75; height: 88; beat: scene.beat }
    Spectator { who: "painter_back"; x: 467; y: 598; width: 75; height: 88; beat: scene.beat }
    Sprite { source: "Stages/parts/seats_far"; y: 664 }
    Spectator { who: "grandpa_back"; x: -16; y: 664; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "granny_back"; x: 80; y: 669; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "student_back"; x: 176; y: 666; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "reader_back"; x: 272; y: 671; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "hiker_back"; x: 368; y: 668; width: 92; height: 109; beat: scene.beat }
    Spectator { who: "auntie_back"; x: 464; y: 665; width: 92; height: 109; beat: scene.beat }
    Sprite { source: "Stages/parts/seats_near"; y: 754 }
    Sprite { id: beam; source: "Stages/parts/projector_beam"; y: 390 }
    Sprite { source: "Stages/parts/balcony"; y: 880 }

    Clip {
        name: "idle"; duration: 4
        KeyframeGroup {
            target: scene; property: "beat"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4000; value: 1 }
        }
        Sway { target: beam; property: "opacity"; values: [1, 0.5, 0.9, 0.4, 1] }
    }
}
