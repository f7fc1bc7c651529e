import QtQuick
import Kit
import "../../../Rigs"

Figure {
    width: 540; height: 960

    Rectangle { anchors.fill: parent; color: Theme.cream }

    ComicPanel {
        id: panel1
        y: 80; height: 420
        caption: "也许有一天，会有千万人等着你的下一章。"
        Sprite { source: "Spine/BeginCommic/Page4/parts/dream_back" }
        Person {
            id: champion
            x: 172; y: 186; scale: 0.68
            who: "boy"; mood: "happy"
            leftArm: 65; leftElbow: 86
            leftProp: "Spine/BeginCommic/Page4/parts/dream_champion_left"
            rightArm: 48; rightElbow: -68
        }
        Person {
            id: star
            x: 328; y: 186; scale: 0.68
            who: "girl"; mood: "happy"
            leftArm: 48; leftElbow: -68
            rightArm: 102; rightElbow: 47
            rightProp: "Spine/BeginCommic/Page4/parts/dream_star_right"
        }
        Item {
            id: fans
            x: 0; y: 0
            Sprite { source: "Spine/BeginCommic/Page4/parts/dream_fans"; x: -11; y: 264 }
        }
        Item {
            id: confetti
            x: 250; y: 130
            Sprite { source: "Spine/BeginCommic/Page4/parts/dream_confetti"; x: -222; y: -112 }
        }
    }

    ComicPanel {
        id: panel2
        y: 514; height: 422
        caption: "而现在，属于你的五年，才刚刚开始。"
        Sprite { source: "Spine/BeginCommic/Page4/parts/dawn_back" }
        Person {
            id: boy
            x: 110; y: 232; scale: 0.72
            who: "boy"
            leftArm: 46; leftElbow: -69
            rightArm: 82; rightElbow: 67
            rightProp: "Rigs/props/pen"
        }
        Person {
            id: girl
            x: 390; y: 232; scale: 0.72
            who: "girl"; tilt: -5
            leftArm: 88; leftElbow: 62
            rightArm: 46; rightElbow: -69
        }
        Item {
            id: book
            x: 250; y: 112
            Sprite { source: "Spine/BeginCommic/Page4/parts/dawn_book"; x: -113; y: -113 }
        }
    }

    Clip {
        name: "1"; duration: 2.6
        Sway { target: panel1; property: "x"; values: [-520, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: panel2; property: "opacity"; values: [0, 0] }
        Sway { target: champion; property: "leftArm"; values: [65, 102, 65, 102, 65] }
        Sway { target: champion; property: "leftElbow"; values: [86, 47, 86, 47, 86] }
        Sway { target: star; property: "rightArm"; values: [102, 65, 102, 65, 102] }
        Sway { target: star; property: "rightElbow"; values: [47, 86, 47, 86, 47] }
        Sway { target: fans; property: "y"; values: [0, -7, 0, -7, 0, -7, 0, -7, 0] }
        Sway { target: confetti; property: "y"; values: [60, 130] }
    }

    Clip {
        name: "2"; duration: 2.6
        Sway { target: panel2; property: "x"; values: [560, 20, 20]; times: [0, 0.16, 1] }
        Sway { target: boy; property: "rightArm"; values: [51, 90, 82] }
        Sway { target: boy; property: "rightElbow"; values: [83, 56, 67] }
        Sway { target: girl; property: "leftArm"; values: [88, 70, 88, 70, 88] }
        Sway { target: girl; property: "leftElbow"; values: [62, 59, 62, 59, 62] }
        Sway { target: girl; property: "tilt"; values: [0, -5] }
        Sway { target: book; property: "scale"; values: [0, 0, 1.15, 1, 1]; times: [0, 0.2, 0.32, 0.4, 1] }
    }
}
