import QtQuick
import Kit
import "../../../Rigs"

Figure {
    width: 540; height: 960

    Rectangle { anchors.fill: parent; color: Theme.cream }

    ComicPanel {
        id: panel1
        y: 80; height: 276
        caption: "直到那天夜里，追了三年的书——断更了。"
        Sprite { source: "Spine/BeginCommic/Page2/parts/ending_back" }
        Person {
            id: fan
            x: 136; y: 152; scale: 0.8
            who: "boy"; mood: "shock"
            leftArm: 88; leftElbow: 115
            rightArm: 88; rightElbow: 115
        }
        Item {
            id: notice
            x: 366; y: 120; rotation: 4
            Sprite { source: "Spine/BeginCommic/Page2/parts/ending_notice"; x: -81; y: -107 }
        }
    }

    ComicPanel {
        id: panel2
        y: 370; height: 276
        caption: "你翻来覆去：后来呢？他们后来怎么样了？"
        Sprite { source: "Spine/BeginCommic/Page2/parts/awake_back" }
        Person {
            id: sleeper
            x: 160; y: 164; scale: 0.7
            who: "girl"; mood: "sad"; seated: true; rotation: -72; tilt: 24
        }
        Sprite { source: "Spine/BeginCommic/Page2/parts/awake_quilt"; x: 157; y: 109 }
        Item {
            id: wonder
            x: 262; y: 58
            Sprite { source: "Spine/BeginCommic/Page2/parts/awake_wonder"; x: -81; y: -47 }
        }
    }

    ComicPanel {
        id: panel3
        y: 660; height: 276
        caption: "“既然没人写下去，那就由我来写！”"
        Sprite { source: "Spine/BeginCommic/Page2/parts/idea_back" }
        Person {
            id: boy
            x: 128; y: 156; scale: 0.8
            who: "boy"; mood: "keen"; talk: 1
            leftArm: 54; leftElbow: -78
            rightArm: 96; rightElbow: 57
            rightProp: "Rigs/props/pen"
        }
        Person {
            id: girl
            x: 372; y: 156; scale: 0.8
            who: "girl"; mood: "happy"
            leftArm: 96; leftElbow: 57
            rightArm: 54; rightElbow: -78
        }
        Item {
            id: bulb
            x: 250; y: 66
            Sprite { source: "Spine/BeginCommic/Page2/parts/idea_bulb"; x: -73; y: -79 }
        }
    }

    Clip {
        name: "1"; duration: 2.6
        Sway { target: panel1; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel2; property: "opacity"; values: [0, 0] }
        Sway { target: panel3; property: "opacity"; values: [0, 0] }
        Sway { target: fan; property: "x"; values: [136, 136, 131, 141, 132, 140, 136, 136] }
        Sway { target: notice; property: "scale"; values: [0.6, 0.6, 1.08, 1, 1]; times: [0, 0.12, 0.26, 0.34, 1] }
        Sway { target: notice; property: "rotation"; values: [0, 4] }
    }

    Clip {
        name: "2"; duration: 2.6
        Sway { target: panel2; property: "x"; values: [560, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel3; property: "opacity"; values: [0, 0] }
        Sway { target: sleeper; property: "tilt"; values: [10, 30, 6, 24] }
        Sway { target: wonder; property: "scale"; values: [0, 0, 1.15, 1, 1]; times: [0, 0.2, 0.32, 0.4, 1] }
    }

    Clip {
        name: "3"; duration: 2.6
        Sway { target: panel3; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: boy; property: "rightArm"; values: [-3, 105, 93, 96] }
        Sway { target: boy; property: "rightElbow"; values: [96, 42, 61, 57] }
        Sway { target: boy; property: "talk"; values: [0, 1, 1]; times: [0, 0.25, 1]; steps: true }
        Sway { target: girl; property: "leftArm"; values: [-3, 105, 93, 96] }
        Sway { target: girl; property: "leftElbow"; values: [96, 42, 61, 57] }
        Sway { target: bulb; property: "scale"; values: [0, 0, 1.15, 1, 1]; times: [0, 0.2, 0.32, 0.4, 1] }
    }
}
