import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/karaoke/back" }
        Item {
            id: beams
            x: 210; y: 22
            Sprite { source: "Works/parts/karaoke/beams"; x: -193; y: -3 }
        }
        Sprite { source: "Works/parts/karaoke/ball"; x: 190; y: -3 }
        Person {
            id: writer
            x: 204; y: 150; scale: 0.58
            who: female.visible ? "girl" : "boy"; mood: "happy"
            leftArm: 89; leftElbow: 49
            rightArm: 60; rightElbow: -173
            rightProp: "Works/parts/karaoke/writer_right"
        }
        Item {
            id: notes
            x: 280; y: 90
            Sprite { source: "Works/parts/karaoke/notes"; x: -9; y: -45 }
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: beams; property: "rotation"; values: [-12, 12, -12] }
        Sway { target: writer; property: "leftArm"; values: [89, 116, 89, 116, 89] }
        Sway { target: writer; property: "leftElbow"; values: [49, 39, 49, 39, 49] }
        Sway { target: writer; property: "tilt"; values: [-8, 8, -8, 8, -8] }
        Sway { target: writer; property: "rotation"; values: [-3, 3, -3, 3, -3] }
        Sway { target: notes; property: "y"; values: [104, 68] }
        Sway { target: notes; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.2, 0.75, 1] }
    }
}
