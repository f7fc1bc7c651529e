import QtQuick
import Inkyears

// A bar with a knob to drag.
SliderArea {
    id: slider

    readonly property real share: maximum > minimum ? (value - minimum) / (maximum - minimum) : 0

    width: 280
    height: Theme.touch
    inset: 17

    Bar { x: 8; y: 13; width: slider.width - 16; fill: slider.share }
    Box {
        x: slider.share * (slider.width - width); y: 5; width: 34; height: 34
        radius: 17; outline: Theme.outline; color: Theme.gold
    }
}
