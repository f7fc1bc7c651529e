import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/write_story/back" }
        Person {
            id: writer
            x: 170; y: 140; scale: 0.72
            who: female.visible ? "girl" : "boy"; mood: "keen"; seated: true
            leftArm: 57; leftElbow: -104
            rightArm: 16; rightElbow: -104
            rightProp: "Rigs/props/pen"
            Sprite { source: "Works/parts/write_story/writer_desk"; x: 37; y: 162 }
        }
        Item {
            id: steam
            x: 248; y: 172
            Sprite { source: "Works/parts/write_story/steam"; x: -12; y: -25 }
        }
        Item {
            id: letter
            x: 225; y: 170
            Sprite { source: "Works/parts/write_story/letter"; x: -23; y: -16 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: writer; property: "rightArm"; values: [16, 50, 16, 50, 16, 50, 16, 50, 16] }
        Sway { target: writer; property: "rightElbow"; values: [-104, -112, -104, -112, -104, -112, -104, -112, -104] }
        Sway { target: writer; property: "tilt"; values: [3, 6, 3] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: steam; property: "y"; values: [174, 164] }
        Sway { target: steam; property: "opacity"; values: [0, 1, 0] }
        Sway { target: letter; property: "x"; values: [225, 280, 337] }
        Sway { target: letter; property: "y"; values: [170, 85, 134] }
        Sway { target: letter; property: "rotation"; values: [-20, 10, 0] }
        Sway { target: letter; property: "scale"; values: [0.7, 1, 0.6] }
        Sway { target: letter; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.2, 0.75, 1] }
    }
}
