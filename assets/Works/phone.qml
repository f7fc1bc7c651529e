import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/phone/back" }
        Person {
            id: writer
            x: 170; y: 166; scale: 0.66
            who: female.visible ? "girl" : "boy"; rotation: -76
            leftArm: 12; leftElbow: -124
            rightArm: 34; rightElbow: -143
            rightProp: "Works/parts/phone/writer_right"
        }
        Item {
            id: feed
            x: 206; y: 84
            Sprite { source: "Works/parts/phone/feed"; x: -38; y: -31 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: writer; property: "rightArm"; values: [34, 27, 34, 27, 34, 27, 34] }
        Sway { target: writer; property: "rightElbow"; values: [-143, -155, -143, -155, -143, -155, -143] }
        Sway { target: writer; property: "tilt"; values: [24, 30, 24] }
        Sway { target: writer; property: "stride"; values: [-4, 6, -4, 6, -4] }
        Sway { target: writer; property: "rightPropAngle"; values: [70, 70] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: feed; property: "y"; values: [92, 70] }
        Sway { target: feed; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.2, 0.75, 1] }
    }
}
