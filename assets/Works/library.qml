import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/library/back" }
        Person {
            id: writer
            x: 200; y: 152; scale: 0.7
            who: female.visible ? "girl" : "boy"; seated: true
            leftArm: 90; leftElbow: -124
            rightArm: 90; rightElbow: -124
            Sprite { source: "Works/parts/library/writer_desk"; x: 47; y: 146 }
        }
        Item {
            id: page
            x: 200; y: 208
            Sprite { source: "Works/parts/library/page"; x: -2; y: -44 }
        }
        Item {
            id: idea
            x: 266; y: 70
            Sprite { source: "Works/parts/library/idea"; x: -19; y: -32 }
        }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: writer; property: "rightArm"; values: [90, 90, 29, 90] }
        Sway { target: writer; property: "rightElbow"; values: [-124, -124, -141, -124] }
        Sway { target: writer; property: "tilt"; values: [-5, 5, -5] }
        Sway { target: writer; property: "nod"; values: [4, 4] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: page; property: "rotation"; values: [0, 0, -60]; times: [0, 0.45, 1] }
        Sway { target: page; property: "opacity"; values: [0, 0, 1, 1, 0]; times: [0, 0.4, 0.5, 0.8, 1] }
        Sway { target: idea; property: "scale"; values: [0.8, 1.1, 0.8] }
        Sway { target: idea; property: "opacity"; values: [0, 1, 0] }
    }
}
