import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/concert/back" }
        Item {
            id: spot
            x: 284; y: 14
            Sprite { source: "Works/parts/concert/spot"; x: -83; y: -3 }
        }
        Item {
            id: singer
            x: 284; y: 150
            Sprite { source: "Works/parts/concert/singer"; x: -38; y: -111 }
        }
        Item {
            id: crowd
            x: 0; y: 0
            Sprite { source: "Works/parts/concert/crowd"; x: 160; y: 177 }
        }
        Person {
            id: writer
            x: 90; y: 186; scale: 0.74
            who: female.visible ? "girl" : "boy"; mood: "happy"
            leftArm: 98; leftElbow: 51
            leftProp: "Works/parts/concert/writer_left"
            rightArm: 119; rightElbow: 44
            rightProp: "Works/parts/concert/writer_right"
        }
    }

    Clip {
        name: "animation"; duration: 1.6
        Sway { target: spot; property: "rotation"; values: [-12, 12, -12] }
        Sway { target: singer; property: "rotation"; values: [-6, 6, -6, 6, -6] }
        Sway { target: crowd; property: "y"; values: [0, -6, 0, -6, 0, -6, 0, -6, 0] }
        Sway { target: writer; property: "leftArm"; values: [98, 119, 98, 119, 98] }
        Sway { target: writer; property: "leftElbow"; values: [51, 44, 51, 44, 51] }
        Sway { target: writer; property: "rightArm"; values: [119, 98, 119, 98, 119] }
        Sway { target: writer; property: "rightElbow"; values: [44, 51, 44, 51, 44] }
        Sway { target: writer; property: "leftPropAngle"; values: [-22, 14, -22, 14, -22] }
        Sway { target: writer; property: "rightPropAngle"; values: [-14, 22, -14, 22, -14] }
        Sway { target: writer; property: "y"; values: [190, 180, 190, 180, 190, 180, 190, 180, 190] }
        Sway { target: writer; property: "tilt"; values: [-6, 6, -6, 6, -6] }
    }
}
