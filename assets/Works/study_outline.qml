import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/study_outline/back" }
        Person {
            id: writer
            x: 94; y: 146; scale: 0.6
            who: female.visible ? "girl" : "boy"
            leftArm: -35; leftElbow: -136
            rightArm: 80; rightElbow: 47
            rightProp: "Works/parts/study_outline/writer_right"
        }
        Item {
            id: idea
            x: 36; y: 44
            Sprite { source: "Works/parts/study_outline/idea"; x: -19; y: -32 }
        }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: writer; property: "rightArm"; values: [80, 107, 68, 80] }
        Sway { target: writer; property: "rightElbow"; values: [47, 27, 38, 47] }
        Sway { target: writer; property: "tilt"; values: [4, 10, 0, 4] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
        Sway { target: idea; property: "opacity"; values: [0, 1, 0] }
        Sway { target: idea; property: "scale"; values: [0.8, 1.1, 0.8] }
    }
}
