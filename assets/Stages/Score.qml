import QtQuick
import QtQuick.Timeline
import Kit

// The editorial office, where a panel of editors scores a new book on the whiteboard.
Figure {
    id: scene

    property real beat

    width: 540; height: 960
    clip: true
    autoplay: "idle"

    Sprite { source: "Stages/parts/office" }
    Spectator { who: "grandpa_front"; x: -4; y: 590; width: 104; height: 124; beat: scene.beat }
    Spectator { who: "reader_front"; x: 78; y: 584; width: 110; height: 130; beat: scene.beat }
    Spectator { who: "clerk_front"; x: 352; y: 584; width: 110; height: 130; beat: scene.beat }
    Spectator { who: "granny_front"; x: 440; y: 590; width: 104; height: 124; beat: scene.beat }
    Sprite { source: "Stages/parts/office_desk"; y: 656 }

    Clip {
        name: "idle"; duration: 4
        KeyframeGroup {
            target: scene; property: "beat"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4000; value: 1 }
        }
    }
}
