/*
 * Runs coroutines across frames, each until its next wait. Whatever a routine awaits goes through
 * its promise, which notes in the shared state what to wait for, or pushes an inner routine onto
 * the stack. Once a frame, ResumeRoutines postpones those whose owner stands still, resumes those
 * that are due and drops those that have ended. The list here owns the states; handles only watch
 * them.
 */
#include "engine/motion/Routine.h"

#include <vector>

#include "engine/core/Immortal.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Stillness.h"

namespace engine {

// A running routine: the stack of coroutines that wait for one another, and what the innermost waits for.
struct RoutineState {
    Lifetime owner;
    std::vector<Routine> stack;
    bool stopped = false;
    bool entering = false;  // The innermost routine has just been pushed and starts at once.

    std::int64_t waitingSince = 0;
    double dueTime = 0;
    double lastTick = 0;
    std::function<bool()> condition;

    bool IsRunning() const { return !stopped && owner.Alive() && !stack.empty(); }

    void Enter(Routine routine) {
        routine.handle.promise().state = this;
        stack.push_back(std::move(routine));
        entering = true;
    }

    // A time of 0 means no time to wait for: the routine is due in the next frame.
    void WaitTill(double time) {
        waitingSince = Frame::Count();
        dueTime = time;
    }

    // A frame that it stood still through does not count.
    void Postpone(double seconds) {
        // A due time of 0 must stay 0, or a plain wait for the next frame would turn into a timed
        // one.
        if (dueTime > 0) dueTime += seconds;
        lastTick += seconds;
    }

    bool IsDue() {
        constexpr double slack = 1e-5;  // Frame lengths are floats, so their sum falls a hair short.
        if (waitingSince == Frame::Count() || Frame::Time() + slack < dueTime) return false;
        bool holds = true;
        if (condition) Shielded([&] { holds = condition(); });
        return holds;
    }

    // Runs on to the next wait.
    void Resume() {
        condition = nullptr;
        while (IsRunning()) {
            entering = false;
            // Copied out, since the routine may push another while it runs, and the stack may then
            // move its elements.
            const Routine::Handle innermost = stack.back().handle;
            innermost.resume();
            if (entering) continue;
            if (!innermost.done()) return;
            // The loop now resumes the routine that waited for this one, in the same frame.
            stack.pop_back();
        }
    }
};

namespace {

Immortal<std::vector<std::shared_ptr<RoutineState>>> routines;

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Ends the whole stack: the routines waiting for this one are not resumed.
    state->stopped = true;
    ReportException();
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    state->WaitTill(0);
    return {};
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    state->WaitTill(Frame::Time() + wait.seconds);
    return {};
}

Routine::Pause Routine::promise_type::await_transform(FixedStep) {
    // If the length were 0.02, with the last tick at 1.00 and a frame of 0.05 ending at 1.05, the
    // ticks at 1.02 and 1.04 would run on at once and 1.06 would wait. The lower bound keeps ticks
    // from before this frame from being caught up.
    state->lastTick = std::max(state->lastTick, Frame::Time() - Frame::Delta() - FixedStep::length) + FixedStep::length;
    state->WaitTill(state->lastTick);
    return {.ready = state->lastTick <= Frame::Time() && state->IsRunning()};
}

Routine::Pause Routine::promise_type::await_transform(Routine&& inner) {
    state->Enter(std::move(inner));
    return {};
}

Routine::Pause Routine::promise_type::WaitUntil(std::function<bool()> condition) {
    // A condition that already holds costs no frame. A stopped routine is suspended instead,
    // without asking it.
    if (state->IsRunning() && condition()) return {.ready = true};
    state->WaitTill(0);
    state->condition = std::move(condition);
    return {};
}

RoutineHandle RoutineHandle::Start(Lifetime owner, Routine routine) {
    // A copy of the pointer, since the routine may start others as it runs and so make the list
    // move.
    const auto state = routines->emplace_back(std::make_shared<RoutineState>());
    state->owner = owner;
    state->lastTick = Frame::Time();
    state->Enter(std::move(routine));
    state->Resume();
    RoutineHandle handle;
    handle.state = state;
    return handle;
}

bool RoutineHandle::IsRunning() const {
    const auto running = state.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only sets a flag, so a routine may stop itself: it runs on to its next wait and is dropped
    // later.
    if (const auto running = state.lock()) running->stopped = true;
}

void Steps::ResumeRoutines(float seconds) {
    // Goes through a copy, since routines may start others meanwhile; those are first looked at in
    // the next pass.
    for (const auto& state : std::vector(*routines)) {
        if (!state->IsRunning()) continue;
        if (Stillness::IsStill(state->owner)) {
            state->Postpone(seconds);
            continue;
        }
        const Stillness::Running running(state->owner);
        if (state->IsDue()) state->Resume();
    }
    std::erase_if(*routines, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace engine
