import QtQuick
import QtQuick.Timeline

// Keyframes in short: a property eases through `values`, evenly spaced over its clip or at the fractions in `times`.
// With `steps` it jumps from one to the next.
KeyframeGroup {
    id: sway

    property var values: []
    property var times: []
    property bool steps: false
    readonly property Component key: Component { Keyframe { easing.type: Easing.InOutSine } }

    function spreadOver(length: real) {
        for (let i = 0; i < values.length; ++i) {
            const frame = length * (i < times.length ? times[i] : i / Math.max(1, values.length - 1))
            if (steps && i > 0)
                keyframes.push(key.createObject(sway, { "frame": frame - 0.01, "value": values[i - 1] }))
            keyframes.push(key.createObject(sway, { "frame": frame, "value": values[i] }))
        }
    }
}
