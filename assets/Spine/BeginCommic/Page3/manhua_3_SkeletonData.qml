import QtQuick
import Kit
import "../../../Rigs"

Figure {
    width: 540; height: 960

    Rectangle { anchors.fill: parent; color: Theme.cream }

    ComicPanel {
        id: panel1
        y: 80; height: 276
        caption: "你交了辞呈，给自己定下一个期限：五年。"
        Sprite { source: "Spine/BeginCommic/Page3/parts/leaving_back" }
        Person {
            id: leaver
            x: 300; y: 124; scale: 0.62
            who: "girl"; mood: "happy"
            leftArm: 59; leftElbow: -94
            rightArm: 59; rightElbow: -94
            rightProp: "Spine/BeginCommic/Page3/parts/leaving_leaver_right"
        }
        Item {
            id: letter
            x: 420; y: 110; rotation: 14
            Sprite { source: "Spine/BeginCommic/Page3/parts/leaving_letter"; x: -29; y: -39 }
        }
    }

    ComicPanel {
        id: panel2
        y: 370; height: 276
        caption: "全部积蓄，只够租下一间地下室。"
        Sprite { source: "Spine/BeginCommic/Page3/parts/basement_back" }
        Person {
            id: tenant
            x: 130; y: 130; scale: 0.6
            who: "boy"; mood: "shock"
            leftArm: 50; leftElbow: -65
            leftProp: "Spine/BeginCommic/Page3/parts/basement_tenant_left"
        }
        Person {
            id: landlady
            x: 392; y: 130; scale: 0.62
            who: "auntie"
            leftArm: 53; leftElbow: 67
            leftProp: "Spine/BeginCommic/Page3/parts/basement_landlady_left"
            rightArm: 59; rightElbow: -88
        }
        Item {
            id: rent
            x: 278; y: 104
            Sprite { source: "Spine/BeginCommic/Page3/parts/basement_rent"; x: -66; y: -23 }
        }
    }

    ComicPanel {
        id: panel3
        y: 660; height: 276
        caption: "一张小桌，一盏灯。第一章，第一个字。"
        Sprite { source: "Spine/BeginCommic/Page3/parts/start_back" }
        Person {
            id: novice
            x: 250; y: 138; scale: 0.74
            who: "boy"; mood: "keen"; seated: true; tilt: 6
            leftArm: 60; leftElbow: -108
            rightArm: 13; rightElbow: -105
            rightProp: "Rigs/props/pen"
            Sprite { source: "Spine/BeginCommic/Page3/parts/start_novice_desk"; x: 67; y: 91 }
        }
        Item {
            id: pages
            x: 330; y: 110
            Sprite { source: "Spine/BeginCommic/Page3/parts/start_pages"; x: -22; y: -70 }
        }
    }

    Clip {
        name: "1"; duration: 2.6
        Sway { target: panel1; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel2; property: "opacity"; values: [0, 0] }
        Sway { target: panel3; property: "opacity"; values: [0, 0] }
        Sway { target: leaver; property: "x"; values: [210, 300] }
        Sway { target: leaver; property: "y"; values: [124, 119, 124, 119, 124, 119, 124, 119, 124, 119, 124] }
        Sway { target: leaver; property: "stride"; values: [0, 14, 0, 14, 0, 14, 0, 14, 0, 14, 0] }
        Sway { target: letter; property: "x"; values: [220, 420] }
        Sway { target: letter; property: "y"; values: [140, 80, 110] }
        Sway { target: letter; property: "rotation"; values: [-60, 14] }
    }

    Clip {
        name: "2"; duration: 2.6
        Sway { target: panel2; property: "x"; values: [560, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel3; property: "opacity"; values: [0, 0] }
        Sway { target: landlady; property: "leftArm"; values: [53, 33, 53, 33, 53] }
        Sway { target: landlady; property: "leftElbow"; values: [67, 74, 67, 74, 67] }
        Sway { target: landlady; property: "talk"; values: [0, 1, 0, 1, 0, 1, 0, 1, 0]; steps: true }
        Sway { target: rent; property: "scale"; values: [0, 0, 1.15, 1, 1]; times: [0, 0.2, 0.32, 0.4, 1] }
    }

    Clip {
        name: "3"; duration: 2.6
        Sway { target: panel3; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: novice; property: "rightArm"; values: [13, 50, 13, 50, 13, 50, 13, 50, 13, 50, 13, 50, 13, 50, 13] }
        Sway { target: novice; property: "rightElbow"; values: [-105, -112, -105, -112, -105, -112, -105, -112, -105, -112, -105, -112, -105, -112, -105] }
        Sway { target: novice; property: "tilt"; values: [0, 6, 3, 6] }
        Sway { target: pages; property: "y"; values: [150, 110] }
        Sway { target: pages; property: "opacity"; values: [0, 1, 1] }
    }
}
