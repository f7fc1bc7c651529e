import QtQuick
import Kit

// The sparkle under the finger.
View {
    component: "CommonParticleController"

    Emitter { sources: ["ICON/ui/sparkle", "ICON/ui/star"]; autoplay: true; count: 6; life: 0.3; speed: 150; spin: 240; particleSize: 16 }
}
