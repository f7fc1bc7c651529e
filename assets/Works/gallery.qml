import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/gallery/back" }
        Person {
            id: writer
            x: 136; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"
            leftArm: -17; leftElbow: -64
            rightArm: -50; rightElbow: -142
        }
        Item {
            id: wonder
            x: 190; y: 56
            Sprite { source: "Works/parts/gallery/wonder"; x: -23; y: -31 }
        }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: writer; property: "rightArm"; values: [-50, -34, -50, -34, -50] }
        Sway { target: writer; property: "rightElbow"; values: [-142, -153, -142, -153, -142] }
        Sway { target: writer; property: "tilt"; values: [0, 12, 12, 0] }
        Sway { target: writer; property: "x"; values: [132, 142, 132] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: wonder; property: "scale"; values: [0.5, 1.1, 0.5, 1.1, 0.5] }
    }
}
