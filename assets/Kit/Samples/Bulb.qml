import QtQuick
import Kit

// The smallest figure: one part, two clips.
Figure {
    width: 96
    height: 96
    autoplay: "idle"

    Sprite { id: bulb; objectName: "bulb"; source: "ICON/ui/bulb"; transformOrigin: Item.Bottom }
    Clip { name: "idle"; duration: 2; Sway { target: bulb; property: "rotation"; values: [0, 30, 0] } }
    Clip { name: "blink"; duration: 0.5; Sway { target: bulb; property: "opacity"; values: [1, 0, 1]; steps: true } }
}
