import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/study_pacing/back" }
        Item {
            id: leftLantern
            x: 34; y: 0
            Sprite { source: "Works/parts/study_pacing/leftLantern"; x: -26; y: -3 }
        }
        Item {
            id: rightLantern
            x: 366; y: 0
            Sprite { source: "Works/parts/study_pacing/rightLantern"; x: -26; y: -3 }
        }
        Person {
            id: writer
            x: 200; y: 146; scale: 0.7
            who: female.visible ? "girl" : "boy"; mood: "keen"; seated: true
            leftArm: 44; leftElbow: 96
            leftProp: "Works/parts/study_pacing/writer_left"
            rightArm: -3; rightElbow: 93
            rightProp: "Works/parts/study_pacing/writer_right"
            Sprite { source: "Works/parts/study_pacing/writer_desk"; x: 87; y: 173 }
        }
        Item {
            id: bang
            x: 304; y: 170
            Sprite { source: "Works/parts/study_pacing/bang"; x: -32; y: -32 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: leftLantern; property: "rotation"; values: [-6, 6, -6] }
        Sway { target: rightLantern; property: "rotation"; values: [6, -6, 6] }
        Sway { target: writer; property: "leftArm"; values: [44, 21, 44, 21, 44] }
        Sway { target: writer; property: "leftElbow"; values: [96, 115, 96, 115, 96] }
        Sway { target: writer; property: "rightArm"; values: [-3, 63, 78, -3, -3, -3] }
        Sway { target: writer; property: "rightElbow"; values: [93, 91, 81, 93, 93, 93] }
        Sway { target: writer; property: "leftPropAngle"; values: [-30, -6, -30, -6, -30] }
        Sway { target: writer; property: "talk"; values: [0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0]; steps: true }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: bang; property: "opacity"; values: [0, 0, 1, 1, 0]; times: [0, 0.56, 0.6, 0.85, 1] }
        Sway { target: bang; property: "scale"; values: [0.5, 0.5, 1.2]; times: [0, 0.56, 1] }
    }
}
