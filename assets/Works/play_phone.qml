import QtQuick
import Kit
import "../Rigs"

Figure {
    width: 400; height: 260
    autoplay: "animation"

    Item { id: female; objectName: "female"; visible: false }

    Stage {
        Sprite { source: "Works/parts/play_phone/back" }
        Item {
            id: match
            x: 318; y: 148
            Sprite { source: "Works/parts/play_phone/match"; x: -48; y: -12 }
        }
        Person {
            id: writer
            x: 130; y: 140; scale: 0.62
            who: female.visible ? "girl" : "boy"; mood: "keen"
            leftArm: 30; leftElbow: -122
            rightArm: 24; rightElbow: -129
            rightProp: "Works/parts/play_phone/writer_right"
        }
    }

    Clip {
        name: "animation"; duration: 2
        Sway { target: match; property: "scale"; values: [1, 1.12, 0.2, 1, 1] }
        Sway { target: match; property: "opacity"; values: [1, 1, 0, 1, 1] }
        Sway { target: writer; property: "leftArm"; values: [30, 24, 30, 24, 30, 24, 30, 24, 30, 24, 30] }
        Sway { target: writer; property: "leftElbow"; values: [-122, -129, -122, -129, -122, -129, -122, -129, -122, -129, -122] }
        Sway { target: writer; property: "rightArm"; values: [24, 30, 24, 30, 24, 30, 24, 30, 24, 30, 24] }
        Sway { target: writer; property: "rightElbow"; values: [-129, -122, -129, -122, -129, -122, -129, -122, -129, -122, -129] }
        Sway { target: writer; property: "tilt"; values: [-6, 6, -6, 6, -6] }
        Sway { target: writer; property: "stride"; values: [14, 22, 14, 22, 14] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
    }
}
