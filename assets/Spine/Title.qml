import QtQuick
import Kit
import "../Rigs"

// The title picture: one window still lit above the sleeping city.
Figure {
    width: 540; height: 960
    autoplay: "animation"
    // The title may stand for hours: one pose a keystroke keeps it lively at a small cost.
    poses: 28 / 6

    Sprite { source: "Spine/TitleParts/back" }
    Item {
        id: star1
        x: 64; y: 58
        Sprite { source: "Spine/TitleParts/star1"; x: -13; y: -13 }
    }
    Item {
        id: star2
        x: 300; y: 46
        Sprite { source: "Spine/TitleParts/star2"; x: -12; y: -12 }
    }
    Item {
        id: star3
        x: 508; y: 232
        Sprite { source: "Spine/TitleParts/star3"; x: -11; y: -11 }
    }
    Sprite { source: "Spine/TitleParts/logo"; x: 40; y: 84 }
    Person {
        id: writer
        x: 268; y: 522; scale: 0.82
        who: "boy"; seated: true
        leftArm: 37; leftElbow: -105
        rightArm: 26; rightElbow: -117
        Sprite { source: "Spine/TitleParts/writer_desk"; x: 125; y: 487 }
    }
    Sprite { source: "Spine/TitleParts/sill"; x: 98; y: 371 }
    Item {
        id: tail
        x: 168; y: 604
        Sprite { source: "Spine/TitleParts/tail"; x: -7; y: -7 }
    }
    Item {
        id: steam
        x: 204; y: 562
        Sprite { source: "Spine/TitleParts/steam"; x: -12; y: -25 }
    }
    Item {
        id: page1
        x: 462; y: 470
        Sprite { source: "Spine/TitleParts/page1"; x: -37; y: -37 }
    }
    Item {
        id: page2
        x: 494; y: 404
        Sprite { source: "Spine/TitleParts/page2"; x: -37; y: -37 }
    }
    Item {
        id: page3
        x: 58; y: 440
        Sprite { source: "Spine/TitleParts/page3"; x: -37; y: -37 }
    }
    Sprite { source: "Spine/TitleParts/rooftops"; y: 616 }

    Clip {
        name: "animation"; duration: 6
        Sway { target: star1; property: "scale"; values: [1, 0.35, 1, 0.35, 1] }
        Sway { target: star2; property: "scale"; values: [1, 0.35, 1, 0.35, 1, 0.35, 1] }
        Sway { target: star3; property: "scale"; values: [1, 0.35, 1, 0.35, 1, 0.35, 1, 0.35, 1] }
        Sway { target: writer; property: "leftArm"; values: [37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37] }
        Sway { target: writer; property: "leftElbow"; values: [-105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105, -122, -105] }
        Sway { target: writer; property: "rightArm"; values: [26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26, 27, 26] }
        Sway { target: writer; property: "rightElbow"; values: [-117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117, -101, -117] }
        Sway { target: writer; property: "tilt"; values: [2, 5, -2, 2] }
        Sway { target: writer; property: "blink"; values: [0, 1, 0, 1, 0, 0]; times: [0, 0.3, 0.34, 0.8, 0.84, 1]; steps: true }
        Sway { target: tail; property: "rotation"; values: [-12, 16, -12, 16, -12] }
        Sway { target: steam; property: "y"; values: [562, 556, 562, 556, 562, 556, 562] }
        Sway { target: steam; property: "opacity"; values: [0.3, 1, 0.3, 1, 0.3, 1, 0.3] }
        Sway { target: page1; property: "y"; values: [470, 456, 470] }
        Sway { target: page1; property: "rotation"; values: [-8, 8, -8, 8, -8] }
        Sway { target: page2; property: "y"; values: [404, 390, 404, 390, 404] }
        Sway { target: page2; property: "rotation"; values: [-8, 8, -8] }
        Sway { target: page3; property: "y"; values: [440, 426, 440] }
        Sway { target: page3; property: "rotation"; values: [-8, 8, -8, 8, -8] }
    }
}
