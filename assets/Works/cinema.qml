import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/cinema/back" }
        Item {
            id: beam
            x: 200; y: 16
            Sprite { source: "Works/parts/cinema/beam"; x: -213; y: -9 }
        }
        Person {
            id: writer
            x: 226; y: 168; scale: 0.72
            who: female.visible ? "girl" : "boy"; mood: "shock"; seated: true
            leftArm: 25; leftElbow: -70
            leftProp: "Works/parts/cinema/writer_left"
            rightArm: -15; rightElbow: -100
            rightProp: "Works/parts/cinema/writer_right"
        }
        Sprite { source: "Works/parts/cinema/row"; y: 236 }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: beam; property: "opacity"; values: [1, 0.4, 0.9, 0.5, 1] }
        Sway { target: writer; property: "rightArm"; values: [-15, -80, -80, -15] }
        Sway { target: writer; property: "rightElbow"; values: [-100, -126, -126, -100] }
        Sway { target: writer; property: "nod"; values: [0, -3, 0, -3, 0] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
    }
}
