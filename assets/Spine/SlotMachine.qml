import QtQuick
import Kit

// The lottery machine. Its two windows are holes: the reels are placed behind it.
Figure {
    width: 460; height: 520
    autoplay: "daiji"

    Item {
        id: cabinet
        width: 460; height: 520

        Sprite { source: "Spine/SlotMachineParts/cabinet" }
        Sprite { id: bulbsA; source: "Spine/SlotMachineParts/bulbs_1"; x: 36; y: 136 }
        Sprite { id: bulbsB; source: "Spine/SlotMachineParts/bulbs_2"; x: 36; y: 136; opacity: 0 }
        Sprite { source: "Spine/SlotMachineParts/hub"; x: 398; y: 278 }
        Sprite { source: "Spine/SlotMachineParts/rod"; x: 419; y: Math.min(knob.y + 24, 296); width: 14; height: Math.max(8, Math.abs(knob.y - 272)); stretch: true }
        Sprite { id: knob; source: "Spine/SlotMachineParts/knob"; x: 402; y: 124 }
    }
    Sprite { id: coins; source: "Spine/SlotMachineParts/coins"; opacity: 0; transformOrigin: Item.Bottom }

    Clip {
        name: "daiji"; duration: 1.6
        Sway { target: bulbsA; property: "opacity"; values: [1, 0, 1]; steps: true }
        Sway { target: bulbsB; property: "opacity"; values: [0, 1, 0]; steps: true }
        Sway { target: knob; property: "scale"; values: [1, 1.1, 1] }
    }

    Clip {
        name: "yunxing"; duration: 0.4
        Sway { target: bulbsA; property: "opacity"; values: [1, 0, 1, 0, 1]; steps: true }
        Sway { target: bulbsB; property: "opacity"; values: [0, 1, 0, 1, 0]; steps: true }
        Sway { target: cabinet; property: "y"; values: [0, -1, 0, 1, 0] }
    }

    Clip {
        name: "lagan"; duration: 0.7
        Sway { target: knob; property: "y"; values: [124, 370, 370, 124]; times: [0, 0.45, 0.55, 1] }
        Sway { target: knob; property: "scale"; values: [1, 1.25, 1] }
    }

    Clip {
        name: "doudong"; duration: 0.6
        Sway { target: bulbsA; property: "opacity"; values: [1, 0, 1, 0, 1, 0, 1]; steps: true }
        Sway { target: bulbsB; property: "opacity"; values: [0, 1, 0, 1, 0, 1, 0]; steps: true }
        Sway { target: cabinet; property: "x"; values: [0, -6, 6, -6, 6, -4, 3, 0] }
        Sway { target: cabinet; property: "rotation"; values: [0, 1, -1, 1, -1, 0] }
    }

    Clip {
        name: "gongxi"; duration: 1.4
        Sway { target: bulbsA; property: "opacity"; values: [1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1]; steps: true }
        Sway { target: bulbsB; property: "opacity"; values: [0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0]; steps: true }
        Sway { target: cabinet; property: "y"; values: [0, -8, 0, -5, 0, 0] }
        Sway { target: coins; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.12, 0.75, 1] }
        Sway { target: coins; property: "scale"; values: [0.5, 1, 1]; times: [0, 0.35, 1] }
        Sway { target: coins; property: "y"; values: [40, 0, 30] }
    }
}
