import QtQuick
import Kit

// A would-be writer at character creation, dozing until chosen.
Figure {
    id: figure
    width: 200; height: 280

    property string who: "boy"

    Sprite { source: "Rigs/candidate/shadow"; x: 39; y: 256 }
    Person {
        id: writer
        x: 100; y: 138; scale: 0.79
        who: figure.who; blink: 1; tilt: -9; nod: 7
        leftArm: 33; leftElbow: -93
        leftProp: "Rigs/candidate/writer_left"
        rightArm: 27; rightElbow: -31
    }
    Item {
        id: doze
        x: 164; y: 48
        Sprite { source: "Rigs/candidate/doze"; x: -11; y: -19 }
    }
    Item {
        id: sparkle
        x: 100; y: 60; opacity: 0
        Sprite { source: "Rigs/candidate/sparkle"; x: -90; y: -41 }
    }

    Clip {
        name: "idle_down"; duration: 2
        Sway { target: writer; property: "nod"; values: [7, 10, 7] }
        Sway { target: writer; property: "tilt"; values: [-9, -12, -9] }
        Sway { target: doze; property: "y"; values: [48, 40, 48] }
    }

    Clip {
        name: "up"; duration: 1.2
        Sway { target: writer; property: "blink"; values: [1, 0, 0]; times: [0, 0.08, 1]; steps: true }
        Sway { target: writer; property: "talk"; values: [0, 1, 1]; times: [0, 0.15, 1]; steps: true }
        Sway { target: writer; property: "nod"; values: [7, 0, 0]; times: [0, 0.2, 1] }
        Sway { target: writer; property: "tilt"; values: [-9, 5, 3]; times: [0, 0.3, 1] }
        Sway { target: writer; property: "y"; values: [138, 124, 138, 138]; times: [0, 0.18, 0.36, 1] }
        Sway { target: writer; property: "rightArm"; values: [14, 85, 85]; times: [0, 0.25, 1] }
        Sway { target: writer; property: "rightElbow"; values: [-8, 80, 45, 80, 45, 68]; times: [0, 0.25, 0.45, 0.62, 0.8, 1] }
        Sway { target: doze; property: "opacity"; values: [1, 0, 0]; times: [0, 0.1, 1] }
        Sway { target: sparkle; property: "opacity"; values: [0, 1, 1]; times: [0, 0.3, 1] }
        Sway { target: sparkle; property: "scale"; values: [0.7, 1.08, 1] }
    }

    Clip {
        name: "down"; duration: 0.5
        Sway { target: writer; property: "blink"; values: [0, 1, 1]; times: [0, 0.5, 1]; steps: true }
        Sway { target: writer; property: "nod"; values: [0, 7] }
        Sway { target: writer; property: "tilt"; values: [3, -9] }
        Sway { target: writer; property: "rightArm"; values: [85, 14] }
        Sway { target: writer; property: "rightElbow"; values: [68, -8] }
        Sway { target: doze; property: "opacity"; values: [0, 1] }
        Sway { target: sparkle; property: "opacity"; values: [1, 0] }
    }
}
