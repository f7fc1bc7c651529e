#pragma once

namespace engine {

// What is drawn above the scene's own layers, lowest first. A node lifted to a layer lies above everything that is not
// lifted and above what is lifted to the layers before it; within one layer, the node lifted last lies on top.
enum class Layer {
    Spotlight,  // A piece of the screen singled out above a shade that dims the rest.
    Pointing,   // What points at the piece in the spotlight: a hand, a tip.
    Cover,      // Something that covers the whole game while it plays, such as a video.
    Question,   // A question to be answered before anything else; Stillness holds what lies beneath it.
};

}  // namespace engine
