import QtQuick
import Kit

Figure {
    width: 96; height: 96

    Item {
        id: balloon
        x: 14; y: 88
        Sprite { source: "Spine/EncounterBubbleParts/balloon"; x: -21; y: -83 }
        Item {
            id: mark
            x: 36; y: -46
            Sprite { source: "Spine/EncounterBubbleParts/mark"; x: -11; y: -31 }
        }
        Item {
            id: glints
            x: 36; y: -46
            Sprite { source: "Spine/EncounterBubbleParts/glints"; x: -30; y: -21 }
        }
    }

    Clip {
        name: "chuxian"; duration: 0.5
        Sway { target: balloon; property: "scale"; values: [0, 1.15, 0.94, 1] }
        Sway { target: balloon; property: "rotation"; values: [-20, 6, 0] }
    }

    Clip {
        name: "idle"; duration: 1.4
        Sway { target: balloon; property: "y"; values: [88, 84, 88] }
        Sway { target: mark; property: "rotation"; values: [0, -12, 12, -8, 0, 0]; times: [0, 0.1, 0.22, 0.34, 0.46, 1] }
        Sway { target: glints; property: "opacity"; values: [1, 0.3, 1] }
    }
}
