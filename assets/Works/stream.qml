import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/stream/back" }
        Person {
            id: writer
            x: 200; y: 140; scale: 0.72
            who: female.visible ? "girl" : "boy"; mood: "happy"; seated: true
            leftArm: 35; leftElbow: -108
            rightArm: 76; rightElbow: 90
            Sprite { source: "Works/parts/stream/writer_desk"; x: 117; y: 108 }
        }
        Item {
            id: hearts
            x: 376; y: 130
            Sprite { source: "Works/parts/stream/hearts"; x: -22; y: -17 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: writer; property: "leftArm"; values: [35, 34, 35, 34, 35, 34, 35, 34, 35, 34, 35] }
        Sway { target: writer; property: "leftElbow"; values: [-108, -127, -108, -127, -108, -127, -108, -127, -108, -127, -108] }
        Sway { target: writer; property: "rightArm"; values: [76, 67, 76, 67, 76, 67, 76] }
        Sway { target: writer; property: "rightElbow"; values: [90, 69, 90, 69, 90, 69, 90] }
        Sway { target: writer; property: "tilt"; values: [-4, 4, -4] }
        Sway { target: hearts; property: "y"; values: [150, 96] }
        Sway { target: hearts; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.2, 0.75, 1] }
    }
}
