import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/play_console/back" }
        Item {
            id: pigeon
            x: 286; y: 104
            Sprite { source: "Works/parts/play_console/pigeon"; x: -20; y: -17 }
        }
        Person {
            id: writer
            x: 120; y: 142; scale: 0.62
            who: female.visible ? "girl" : "boy"; mood: "happy"
            leftArm: 65; leftElbow: -131
            rightArm: 69; rightElbow: -138
            rightProp: "Works/parts/play_console/writer_right"
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: pigeon; property: "y"; values: [104, 82, 104, 82, 104, 82, 104] }
        Sway { target: pigeon; property: "x"; values: [272, 300, 272] }
        Sway { target: writer; property: "leftArm"; values: [65, 74, 65, 74, 65, 74, 65] }
        Sway { target: writer; property: "leftElbow"; values: [-131, -148, -131, -148, -131, -148, -131] }
        Sway { target: writer; property: "rotation"; values: [-5, 5, -5, 5, -5] }
        Sway { target: writer; property: "stride"; values: [12, 12] }
    }
}
