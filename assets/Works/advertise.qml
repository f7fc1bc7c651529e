import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/advertise/back" }
        Person {
            id: writer
            x: 190; y: 146; scale: 0.62
            who: female.visible ? "girl" : "boy"; mood: "happy"
            leftArm: 55; leftElbow: -77
            rightArm: 65; rightElbow: 86
            rightProp: "Works/parts/advertise/writer_right"
        }
        Item {
            id: burst
            x: 324; y: 60
            Sprite { source: "Works/parts/advertise/burst"; x: -55; y: -45 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: writer; property: "rightArm"; values: [65, 103, 65, 103, 65] }
        Sway { target: writer; property: "rightElbow"; values: [86, 49, 86, 49, 86] }
        Sway { target: writer; property: "tilt"; values: [-5, 4, -5, 4, -5] }
        Sway { target: burst; property: "scale"; values: [0.9, 1.08, 0.9, 1.08, 0.9, 1.08, 0.9] }
        Sway { target: burst; property: "rotation"; values: [-6, 6, -6] }
    }
}
