#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

struct TweenState;

// A value that moves to a goal over time, from wherever it stands when its delay is over. A tween belongs to its
// node (or the owner given), runs on inactive nodes too, and needs no handle kept:
//
//     Tween::Scale(card, 1, 0.2F).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowStars(); });
class Tween {
public:
    static Tween Move(Node node, Vec2 position, float seconds);
    static Tween MoveX(Node node, float x, float seconds);
    static Tween MoveY(Node node, float y, float seconds);
    static Tween MoveWorld(Node node, Vec2 position, float seconds);
    static Tween Scale(Node node, float scale, float seconds);
    static Tween Rotate(Node node, float degrees, float seconds);
    static Tween Resize(Node node, Vec2 size, float seconds);
    static Tween Fade(Node node, float alpha, float seconds);
    static Tween Colour(Node node, Color color, float seconds);
    // A picture's or bar's fill.
    static Tween Fill(Node node, float fill, float seconds);
    // Jitters the drawn position by up to `strength`, dying down; the node's own position is untouched.
    static Tween Shake(Node node, Vec2 strength, float seconds);

    // Any number, handed to a setter each frame. Count is exact over the whole 64-bit range.
    static Tween Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Count(Lifetime owner, std::int64_t from, std::int64_t to, float seconds,
                       std::function<void(std::int64_t)> set);

    // Settings, to be chained on at once. The default ease is OutQuad; a loop count of -1 never ends.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, bool backAndForth = false) const;
    Tween OnComplete(Lifetime owner, Action action) const;

    bool IsPlaying() const;
    // Stops where it is, without the completion callback.
    void Kill() const;
    static void KillAll(Lifetime owner);
    // Jumps to the goal and runs the completion callback.
    void Complete() const;

private:
    friend struct TweenState;

    std::weak_ptr<TweenState> state;
};

}  // namespace engine
