import QtQuick
import QtQuick.Timeline

// One named animation of a Figure. Keyframes count in milliseconds; the engine sets the frame.
Timeline {
    id: clip

    property string name
    property real duration: 1

    startFrame: 0
    endFrame: duration * 1000
    enabled: false

    Component.onCompleted: {
        for (let i = 0; i < keyframeGroups.length; ++i) {
            const sway = keyframeGroups[i] as Sway
            if (sway)
                sway.spreadOver(clip.duration * 1000)
        }
    }
}
