import QtQuick
import Kit

// The burst around a star that has just been earned.
View {
    component: "CommonParticleController"

    Emitter { sources: ["ICON/ui/star", "ICON/ui/sparkle"]; autoplay: true; count: 12; life: 0.3; speed: 240; spin: 360; particleSize: 22 }
}
