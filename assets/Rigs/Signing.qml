import QtQuick
import Kit

// The writer at the signing table; one loop is one copy.
Figure {
    id: figure
    width: 300; height: 300
    autoplay: "animation"

    property string who: "boy"

    Person {
        id: writer
        x: 150; y: 152; scale: 0.92
        who: figure.who; mood: "happy"; seated: true
        leftArm: 67; leftElbow: -111
        rightArm: 19; rightElbow: -129
        rightProp: "Rigs/props/pen"
        Sprite { source: "Rigs/signing/writer_desk"; x: 3; y: 168 }
    }
    Item {
        id: copy
        x: 240; y: 204
        Sprite { source: "Rigs/signing/copy"; x: -20; y: -23 }
    }
    Item {
        id: love
        x: 250; y: 110
        Sprite { source: "Rigs/signing/love"; x: -25; y: -20 }
    }

    Clip {
        name: "animation"; duration: 1
        Sway { target: writer; property: "rightArm"; values: [19, 56, 30, 72, 42, 150, 19] }
        Sway { target: writer; property: "rightElbow"; values: [-129, -149, -125, -144, -127, -137, -129] }
        Sway { target: writer; property: "tilt"; values: [0, 4, -3, 0] }
        Sway { target: copy; property: "x"; values: [210, 210, 268]; times: [0, 0.55, 1] }
        Sway { target: copy; property: "y"; values: [210, 210, 174]; times: [0, 0.55, 1] }
        Sway { target: copy; property: "opacity"; values: [0, 0, 1, 1, 0]; times: [0, 0.55, 0.65, 0.88, 1] }
        Sway { target: love; property: "y"; values: [124, 96] }
        Sway { target: love; property: "opacity"; values: [0, 1, 0] }
    }
}
