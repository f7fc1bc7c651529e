import QtQuick
import Kit

Figure {
    width: 540; height: 420
    autoplay: "star_idle"

    Sprite { id: fieldA; source: "House/stars/field_a" }
    Sprite { id: fieldB; source: "House/stars/field_b" }
    Sprite { id: bright; source: "House/stars/bright"; x: 150; y: 112; opacity: 0 }
    Sprite { id: meteor; source: "House/stars/meteor"; opacity: 0 }

    Clip {
        name: "star_idle"; duration: 4
        Sway { target: fieldA; property: "opacity"; values: [1, 0.35, 1] }
        Sway { target: fieldB; property: "opacity"; values: [0.35, 1, 0.35] }
    }
    Clip {
        name: "star_bling"; duration: 2
        Sway { target: bright; property: "opacity"; values: [0, 1, 0.6, 1, 0] }
        Sway { target: bright; property: "scale"; values: [0.2, 1.2, 0.7, 1.3, 0.2] }
        Sway { target: bright; property: "rotation"; values: [0, 90] }
    }
    Clip {
        name: "star_shooting"; duration: 1.4
        Sway { target: meteor; property: "x"; values: [400, 70] }
        Sway { target: meteor; property: "y"; values: [60, 150] }
        Sway { target: meteor; property: "opacity"; values: [0, 1, 1, 0] }
    }
}
