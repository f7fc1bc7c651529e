import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/arcade/back" }
        Item {
            id: claw
            x: 68; y: 84
            Sprite { source: "Works/parts/arcade/claw"; x: -17; y: -3 }
        }
        Item {
            id: ship
            x: 314; y: 140
            Sprite { source: "Works/parts/arcade/ship"; x: -14; y: -28 }
        }
        Item {
            id: saucer
            x: 314; y: 100
            Sprite { source: "Works/parts/arcade/saucer"; x: -17; y: -13 }
        }
        Person {
            id: writer
            x: 222; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"; mood: "keen"
            leftArm: 84; leftElbow: 93
            rightArm: 67; rightElbow: 54
        }
        Item {
            id: coins
            x: 150; y: 70
            Sprite { source: "Works/parts/arcade/coins"; x: -11; y: -27 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: claw; property: "x"; values: [46, 90, 46] }
        Sway { target: ship; property: "x"; values: [288, 340, 288, 340, 288] }
        Sway { target: saucer; property: "x"; values: [338, 290, 338] }
        Sway { target: writer; property: "leftArm"; values: [84, 49, 84, 49, 84] }
        Sway { target: writer; property: "leftElbow"; values: [93, 96, 93, 96, 93] }
        Sway { target: writer; property: "rightArm"; values: [67, 68, 67, 68, 67, 68, 67, 68, 67, 68, 67] }
        Sway { target: writer; property: "rightElbow"; values: [54, 38, 54, 38, 54, 38, 54, 38, 54, 38, 54] }
        Sway { target: writer; property: "tilt"; values: [4, 10, 4, 10, 4] }
        Sway { target: writer; property: "stride"; values: [8, 8] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: coins; property: "y"; values: [84, 50] }
        Sway { target: coins; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.2, 0.75, 1] }
    }
}
