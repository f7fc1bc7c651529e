import QtQuick
import Kit

// Light bulbs that scatter and then fly to the inspiration counter.
View {
    readonly property real delayTime: 0.35

    component: "GetItemParticle"

    Emitter { objectName: "particleSys"; sources: ["ICON/ui/bulb"]; fade: false; life: 4; speed: 260; spin: 120; particleSize: 30 }
}
