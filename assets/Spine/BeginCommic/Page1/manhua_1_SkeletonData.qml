import QtQuick
import Kit
import "../../../Rigs"

Figure {
    width: 540; height: 960

    Rectangle { anchors.fill: parent; color: Theme.cream }

    ComicPanel {
        id: panel1
        y: 80; height: 276
        caption: "这座城市很大，大到装得下所有人的忙碌。"
        Sprite { source: "Spine/BeginCommic/Page1/parts/city_back" }
        Item {
            id: train
            x: 130; y: 192
            Sprite { source: "Spine/BeginCommic/Page1/parts/city_train"; x: -123; y: -45 }
        }
    }

    ComicPanel {
        id: panel2
        y: 370; height: 276
        caption: "白天，你是格子间里最不起眼的那一个。"
        Sprite { source: "Spine/BeginCommic/Page1/parts/office_back" }
        Person {
            id: clerk
            x: 210; y: 138; scale: 0.72
            who: "boy"; mood: "sad"; seated: true; nod: 6
            leftArm: 35; leftElbow: -108
            rightArm: 34; rightElbow: -120
            Sprite { source: "Spine/BeginCommic/Page1/parts/office_clerk_desk"; x: 37; y: 112 }
        }
        Sprite { source: "Spine/BeginCommic/Page1/parts/office_boss"; x: 323; y: 78 }
        Item {
            id: order
            x: 340; y: 48
            Sprite { source: "Spine/BeginCommic/Page1/parts/office_order"; x: -71; y: -25 }
        }
    }

    ComicPanel {
        id: panel3
        y: 660; height: 276
        caption: "只有回家路上的那几章小说，是属于自己的。"
        Sprite { source: "Spine/BeginCommic/Page1/parts/metro_back" }
        Person {
            id: reader
            x: 250; y: 150; scale: 0.76
            who: "girl"; mood: "happy"; tilt: 4
            leftArm: 23; leftElbow: -108
            rightArm: 26; rightElbow: -120
            rightProp: "Rigs/props/phone"
        }
        Item {
            id: dream
            x: 326; y: 62
            Sprite { source: "Spine/BeginCommic/Page1/parts/metro_dream"; x: -172; y: -16 }
        }
    }

    Clip {
        name: "1"; duration: 2.6
        Sway { target: panel1; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel2; property: "opacity"; values: [0, 0] }
        Sway { target: panel3; property: "opacity"; values: [0, 0] }
        Sway { target: train; property: "x"; values: [-110, 130] }
    }

    Clip {
        name: "2"; duration: 2.6
        Sway { target: panel2; property: "x"; values: [560, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel3; property: "opacity"; values: [0, 0] }
        Sway { target: clerk; property: "leftArm"; values: [35, 34, 35, 34, 35, 34, 35, 34, 35] }
        Sway { target: clerk; property: "leftElbow"; values: [-108, -120, -108, -120, -108, -120, -108, -120, -108] }
        Sway { target: clerk; property: "rightArm"; values: [34, 35, 34, 35, 34, 35, 34, 35, 34] }
        Sway { target: clerk; property: "rightElbow"; values: [-120, -108, -120, -108, -120, -108, -120, -108, -120] }
        Sway { target: clerk; property: "nod"; values: [0, 6] }
        Sway { target: order; property: "scale"; values: [0, 0, 1.15, 1, 1]; times: [0, 0.2, 0.32, 0.4, 1] }
    }

    Clip {
        name: "3"; duration: 2.6
        Sway { target: panel3; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: reader; property: "tilt"; values: [0, 6, -3, 4] }
        Sway { target: dream; property: "opacity"; values: [0, 1, 1] }
        Sway { target: dream; property: "y"; values: [74, 62] }
    }
}
