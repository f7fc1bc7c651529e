import Kit

// A burst of coloured paper.
Emitter {
    objectName: "confetti"
    sources: ["Stages/parts/confetti_1", "Stages/parts/confetti_2", "Stages/parts/confetti_3", "Stages/parts/confetti_4",
        "Stages/parts/confetti_5"]
    count: 56; life: 1.6; speed: 420; gravity: 480; spin: 420; particleSize: 18
}
