import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/park/back" }
        Item {
            id: cloud
            x: 170; y: 36
            Sprite { source: "Works/parts/park/cloud"; x: -43; y: -28 }
        }
        Item {
            id: duck
            x: 300; y: 192
            Sprite { source: "Works/parts/park/duck"; x: -25; y: -18 }
        }
        Person {
            id: writer
            x: 186; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"; mood: "happy"
            leftArm: 52; leftElbow: -50
            rightArm: 32; rightElbow: -41
        }
        Item {
            id: butterfly
            x: 262; y: 100
            Sprite { source: "Works/parts/park/butterfly"; x: -16; y: -14 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: cloud; property: "x"; values: [170, 184, 170] }
        Sway { target: duck; property: "x"; values: [314, 286, 314] }
        Sway { target: writer; property: "leftArm"; values: [52, 32, 52, 32, 52] }
        Sway { target: writer; property: "leftElbow"; values: [-50, -41, -50, -41, -50] }
        Sway { target: writer; property: "rightArm"; values: [32, 52, 32, 52, 32] }
        Sway { target: writer; property: "rightElbow"; values: [-41, -50, -41, -50, -41] }
        Sway { target: writer; property: "y"; values: [146, 142, 146, 142, 146, 142, 146, 142, 146] }
        Sway { target: writer; property: "stride"; values: [-7, 12, -7, 12, -7, 12, -7, 12, -7] }
        Sway { target: writer; property: "x"; values: [172, 200, 172] }
        Sway { target: writer; property: "tilt"; values: [-3, 3, -3, 3, -3] }
        Sway { target: butterfly; property: "x"; values: [262, 284, 268, 252, 262] }
        Sway { target: butterfly; property: "y"; values: [100, 84, 70, 90, 100] }
        Sway { target: butterfly; property: "rotation"; values: [-20, 20, -20, 20, -20, 20, -20, 20, -20, 20, -20] }
    }
}
