import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/study_trope/back" }
        Person {
            id: writer
            x: 200; y: 140; scale: 0.72
            who: female.visible ? "girl" : "boy"; mood: "keen"; seated: true
            leftArm: 75; leftElbow: -100
            rightArm: 66; rightElbow: -120
            rightProp: "Works/parts/study_trope/writer_right"
            Sprite { source: "Works/parts/study_trope/writer_desk"; x: 11; y: 106 }
        }
        Item {
            id: idea
            x: 280; y: 104
            Sprite { source: "Works/parts/study_trope/idea"; x: -17; y: -29 }
        }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: writer; property: "rightArm"; values: [66, 9, 187, 66] }
        Sway { target: writer; property: "rightElbow"; values: [-120, -105, -153, -120] }
        Sway { target: writer; property: "tilt"; values: [0, -6, 6, 0] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: idea; property: "opacity"; values: [0, 0, 1, 0] }
        Sway { target: idea; property: "y"; values: [110, 110, 100, 98] }
    }
}
