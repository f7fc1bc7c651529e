import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/study_character/back" }
        Item {
            id: lady
            x: 352; y: 234
            Sprite { source: "Works/parts/study_character/lady"; x: -33; y: -117 }
        }
        Person {
            id: writer
            x: 84; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"; mood: "keen"
            leftArm: 48; leftElbow: -68
            rightArm: 40; rightElbow: 92
            rightProp: "Works/parts/study_character/writer_right"
        }
        Sprite { source: "Works/parts/study_character/easel"; x: 143; y: 94 }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: lady; property: "rotation"; values: [-3, 3, -3, 3, -3, 3, -3] }
        Sway { target: writer; property: "rightArm"; values: [40, 42, 40, 42, 40, 42, 40, 42, 40, 42, 40, 42, 40] }
        Sway { target: writer; property: "rightElbow"; values: [92, 55, 92, 55, 92, 55, 92, 55, 92, 55, 92, 55, 92] }
        Sway { target: writer; property: "tilt"; values: [0, 10, 10, 0, 0] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
    }
}
