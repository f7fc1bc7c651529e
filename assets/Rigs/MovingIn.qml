import QtQuick
import Kit

// The writer jumping for joy among the cartons.
Figure {
    id: figure
    width: 360; height: 320
    autoplay: "animation"

    property string who: "boy"

    Item {
        id: halo
        x: 180; y: 160
        Sprite { source: "Rigs/moving_in/halo"; x: -155; y: -155 }
    }
    Sprite { source: "Rigs/moving_in/cartons"; x: 12; y: 129 }
    Person {
        id: writer
        x: 180; y: 166; scale: 0.82
        who: figure.who; mood: "happy"
        leftArm: 72; leftElbow: 79
        rightArm: 72; rightElbow: 79
    }
    Item {
        id: confetti
        x: 180; y: 80
        Sprite { source: "Rigs/moving_in/confetti"; x: -165; y: -53 }
    }

    Clip {
        name: "animation"; duration: 1.4
        Sway { target: halo; property: "rotation"; values: [0, 12, 0] }
        Sway { target: writer; property: "leftArm"; values: [72, 121, 72, 121, 72] }
        Sway { target: writer; property: "leftElbow"; values: [79, 20, 79, 20, 79] }
        Sway { target: writer; property: "rightArm"; values: [72, 121, 72, 121, 72] }
        Sway { target: writer; property: "rightElbow"; values: [79, 20, 79, 20, 79] }
        Sway { target: writer; property: "y"; values: [166, 140, 166, 140, 166] }
        Sway { target: writer; property: "stride"; values: [0, 16, 0, 16, 0] }
        Sway { target: writer; property: "tilt"; values: [0, 5, 0, -5, 0] }
        Sway { target: confetti; property: "y"; values: [68, 106] }
        Sway { target: confetti; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.15, 0.8, 1] }
    }
}
