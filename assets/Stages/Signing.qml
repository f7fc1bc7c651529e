import QtQuick
import QtQuick.Timeline
import Kit

// A bookshop decked out for a signing, with fans queueing in front of the place kept for the writer.
Figure {
    id: scene

    property real beat

    width: 540; height: 960
    clip: true
    autoplay: "idle"

    Sprite { source: "Stages/parts/bookshop" }
    Spectator { who: "grandpa_standing"; x: -4; y: 548; width: 86; height: 115; beat: scene.beat; hop: 3 }
    Spectator { who: "granny_standing"; x: 72; y: 555; width: 86; height: 115; beat: scene.beat; hop: 3 }
    Spectator { who: "student_standing"; x: 148; y: 550; width: 86; height: 115; beat: scene.beat; hop: 3 }
    Spectator { who: "reader_standing"; x: 224; y: 557; width: 86; height: 115; beat: scene.beat; hop: 3 }
    Spectator { who: "hiker_standing"; x: 300; y: 552; width: 86; height: 115; beat: scene.beat; hop: 3; mirror: true }
    Spectator { who: "auntie_standing"; x: 376; y: 559; width: 86; height: 115; beat: scene.beat; hop: 3; mirror: true }
    Spectator { who: "gamer_standing"; x: 452; y: 554; width: 86; height: 115; beat: scene.beat; hop: 3; mirror: true }
    Spectator { who: "schoolgirl_standing"; x: -40; y: 640; width: 104; height: 139; beat: scene.beat; hop: 3 }
    Spectator { who: "clerk_standing"; x: 97; y: 647; width: 104; height: 139; beat: scene.beat; hop: 3 }
    Spectator { who: "runner_standing"; x: 234; y: 642; width: 104; height: 139; beat: scene.beat; hop: 3 }
    Spectator { who: "skater_standing"; x: 371; y: 649; width: 104; height: 139; beat: scene.beat; hop: 3 }
    Spectator { who: "painter_standing"; x: 508; y: 644; width: 104; height: 139; beat: scene.beat; hop: 3 }
    Sprite { source: "Stages/parts/bookshop_counter"; y: 790 }

    Clip {
        name: "idle"; duration: 4
        KeyframeGroup {
            target: scene; property: "beat"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4000; value: 1 }
        }
    }
}
