import QtQuick
import Kit

// One member of a crowd. `beat` runs from 0 to 1 with the scene's clip; everybody follows it at a phase of their own.
Sprite {
    id: spectator

    property string who
    property real beat
    property real hop: 2
    readonly property real angle: beat * 2 * Math.PI + x * 0.37 + y

    source: "Stages/people/" + who
    transformOrigin: Item.Bottom
    rotation: 2.5 * Math.sin(angle)
    transform: Translate { y: spectator.hop * Math.sin(2 * spectator.angle) }
}
