import QtQuick
import Kit

// The editor, making a point with a red pen.
Figure {
    id: figure
    width: 240; height: 320
    autoplay: "animation"

    property string who: "qiqi"

    Item {
        width: 240; height: 320; clip: true
        Person {
            id: editor
            x: 116; y: 196; scale: 1.15
            who: figure.who
            leftArm: 17; leftElbow: -70
            leftProp: "Rigs/editor/editor_left"
            rightArm: 47; rightElbow: 96
            rightProp: "Rigs/editor/editor_right"
        }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: editor; property: "rightArm"; values: [47, 64, 47, 64, 47, 64, 47] }
        Sway { target: editor; property: "rightElbow"; values: [96, 107, 96, 107, 96, 107, 96] }
        Sway { target: editor; property: "talk"; values: [0, 1, 0, 1, 0, 1, 0, 1, 0, 0]; times: [0, 0.05, 0.1, 0.15, 0.22, 0.28, 0.33, 0.4, 0.48, 1]; steps: true }
        Sway { target: editor; property: "tilt"; values: [0, -4, 2, 0] }
        Sway { target: editor; property: "nod"; values: [0, 2, 0, 2, 0, 2, 0] }
        Sway { target: editor; property: "y"; values: [196, 198, 196] }
        Sway { target: editor; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
    }
}
