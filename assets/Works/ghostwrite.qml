import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/ghostwrite/back" }
        Item {
            id: boss
            x: 318; y: 226
            Sprite { source: "Works/parts/ghostwrite/boss"; x: -50; y: -137 }
        }
        Person {
            id: writer
            x: 140; y: 140; scale: 0.7
            who: female.visible ? "girl" : "boy"; mood: "sad"; seated: true
            leftArm: 35; leftElbow: -108
            rightArm: 34; rightElbow: -127
            Sprite { source: "Works/parts/ghostwrite/writer_desk"; x: 33; y: 110 }
        }
        Item {
            id: speech
            x: 232; y: 52
            Sprite { source: "Works/parts/ghostwrite/speech"; x: -49; y: -22 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: boss; property: "rotation"; values: [-3, 3, -3, 3, -3] }
        Sway { target: writer; property: "leftArm"; values: [35, 34, 35, 34, 35, 34, 35, 34, 35, 34, 35] }
        Sway { target: writer; property: "leftElbow"; values: [-108, -127, -108, -127, -108, -127, -108, -127, -108, -127, -108] }
        Sway { target: writer; property: "rightArm"; values: [34, 35, 34, 35, 34, 35, 34, 35, 34, 35, 34] }
        Sway { target: writer; property: "rightElbow"; values: [-127, -108, -127, -108, -127, -108, -127, -108, -127, -108, -127] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: speech; property: "scale"; values: [0.92, 1.06, 0.92, 1.06, 0.92] }
    }
}
