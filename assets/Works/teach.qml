import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/teach/back" }
        Person {
            id: writer
            x: 92; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"
            leftArm: 44; leftElbow: -104
            leftProp: "Works/parts/teach/writer_left"
            rightArm: 80; rightElbow: 57
            rightProp: "Works/parts/teach/writer_right"
        }
        Item {
            id: pupils
            x: 0; y: 0
            Sprite { source: "Works/parts/teach/pupils"; x: 166; y: 186 }
        }
        Item {
            id: hand
            x: 294; y: 244
            Sprite { source: "Works/parts/teach/hand"; x: -9; y: -69 }
        }
        Sprite { source: "Works/parts/teach/eager"; x: 242; y: 177 }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: writer; property: "rightArm"; values: [80, 56, 80, 56, 80] }
        Sway { target: writer; property: "rightElbow"; values: [57, 61, 57, 61, 57] }
        Sway { target: writer; property: "rightPropAngle"; values: [-8, 12, -8, 12, -8] }
        Sway { target: writer; property: "talk"; values: [0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0]; steps: true }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: pupils; property: "y"; values: [0, 3, 0, 3, 0] }
        Sway { target: hand; property: "rotation"; values: [-6, 12, -6, 12, -6, 12, -6] }
    }
}
