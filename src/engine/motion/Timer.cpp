/*
 * Keeps the delayed calls in one list and runs those that are due. After appends a state that the
 * list owns, while the Timer handed back only refers to it, so a handle that outlives its call
 * does nothing. Steps::FireTimers walks the list, then drops the entries that are over or whose
 * owner is gone.
 */
#include "engine/motion/Timer.h"

#include <optional>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Stillness.h"

namespace engine {

struct TimerState {
    Lifetime owner;
    Action action;
    std::int64_t setInFrame;
    double dueTime;
    std::optional<float> interval;
    bool over = false;

    bool IsPending() const { return !over && owner.Alive(); }
};

namespace {

Immortal<std::vector<std::shared_ptr<TimerState>>> timers;

}  // namespace

Timer Timer::After(Lifetime owner, float seconds, Action action) {
    Timer timer;
    timer.state = timers->emplace_back(
        std::make_shared<TimerState>(TimerState{owner, std::move(action), Frame::Count(), Frame::Time() + seconds}));
    return timer;
}

Timer Timer::Every(Lifetime owner, float delay, float interval, Action action) {
    const Timer timer = After(owner, delay, std::move(action));
    // After has just appended this timer, so it is the last entry.
    timers->back()->interval = interval;
    return timer;
}

bool Timer::IsPending() const {
    const auto timer = state.lock();
    return timer && timer->IsPending();
}

void Timer::Cancel() const {
    if (const auto timer = state.lock()) timer->over = true;
}

void Steps::FireTimers(float seconds) {
    // Actions may set timers, so the loop walks a copy.
    for (const auto& timer : std::vector(*timers)) {
        if (!timer->IsPending()) continue;
        // A frame that it stood still through does not count.
        if (Stillness::IsStill(timer->owner)) {
            timer->dueTime += seconds;
            continue;
        }
        if (timer->setInFrame == Frame::Count() || Frame::Time() < timer->dueTime) continue;
        // Settled before the action runs, so a Cancel from inside a repeating action lasts.
        timer->over = !timer->interval;
        // Missed repeats are dropped: due at 1.0 with interval 0.1, a call at 1.5 sets 1.5, not
        // 1.1.
        timer->dueTime = std::max(timer->dueTime + timer->interval.value_or(0), Frame::Time());
        const Stillness::Running running(timer->owner);
        if (timer->action) Shielded(timer->action);
    }
    std::erase_if(*timers, [](const auto& timer) { return !timer->IsPending(); });
}

}  // namespace engine
