import Kit

// A burst of coloured paper.
Emitter {
    objectName: "confetti"
    sources: [1, 2, 3, 4, 5].map(n => "Stages/parts/confetti_" + n)
    count: 56; life: 1.6; speed: 420; gravity: 480; spin: 420; particleSize: 18
}
