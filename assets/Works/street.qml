import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/street/back" }
        Item {
            id: passer
            x: 330; y: 160
            Sprite { source: "Works/parts/street/passer"; x: -32; y: -32 }
        }
        Person {
            id: writer
            x: 176; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"
            leftArm: 44; leftElbow: -45
            leftProp: "Works/parts/street/writer_left"
            rightArm: 64; rightElbow: -138
            rightProp: "Works/parts/street/writer_right"
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: passer; property: "x"; values: [350, 310, 350] }
        Sway { target: passer; property: "y"; values: [160, 157, 160, 157, 160, 157, 160, 157, 160, 157, 160] }
        Sway { target: writer; property: "leftArm"; values: [44, 32, 44, 32, 44] }
        Sway { target: writer; property: "leftElbow"; values: [-45, -43, -45, -43, -45] }
        Sway { target: writer; property: "rightArm"; values: [64, 17, 64] }
        Sway { target: writer; property: "rightElbow"; values: [-138, -154, -138] }
        Sway { target: writer; property: "y"; values: [146, 142, 146, 142, 146, 142, 146, 142, 146] }
        Sway { target: writer; property: "stride"; values: [-7, 12, -7, 12, -7, 12, -7, 12, -7] }
        Sway { target: writer; property: "x"; values: [162, 190, 162] }
        Sway { target: writer; property: "tilt"; values: [-3, 3, -3, 3, -3] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
    }
}
