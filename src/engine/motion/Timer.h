#pragma once

#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

struct TimerState;

// A delayed call. It runs while its owner exists, active or not, and never in the frame step that set it.
class Timer {
public:
    static Timer NextFrame(Lifetime owner, Action action) { return After(owner, 0, std::move(action)); }
    static Timer After(Lifetime owner, float seconds, Action action);
    // First after `delay`, then every `interval` (at most once a frame).
    static Timer Every(Lifetime owner, float delay, float interval, Action action);

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<TimerState> state;
};

}  // namespace engine
