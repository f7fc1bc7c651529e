#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Lifetime.h"

namespace engine {

// What a routine can wait for, besides another routine.
struct NextFrame {};
struct Seconds {
    explicit Seconds(double seconds) : seconds(seconds) {}
    double seconds;
};
// The next tick of a steady clock; a long frame holds several ticks.
struct FixedStep {
    static constexpr float length = 0.02F;
};
// The first frame, this one included, in which the condition holds.
template <class Condition>
struct Until {
    // GCC 12 destroys the captures of a lambda inside co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only `this`, references, nodes and numbers");
    explicit Until(Condition condition) : condition(condition) {}
    Condition condition;
};

struct RoutineState;

// A timed procedure, written as a coroutine:
//
//     Routine Toast::FadeAway() {
//         co_await Seconds(showTime);
//         ...
//     }
//     StartRoutine(FadeAway());
//
// Write routines as member or free functions that take their arguments by value. A capturing lambda will not do:
// its captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct Pause {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(NextFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(FixedStep);
        Pause await_transform(Routine&& inner);
        template <class Condition>
        Pause await_transform(Until<Condition> wait) {
            return WaitUntil(wait.condition);
        }
        Pause WaitUntil(std::function<bool()> condition);

        RoutineState* state = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// A started routine. Dropping the handle lets it run on.
class RoutineHandle {
public:
    // Starts a routine for an owner that is not a component; components have StartRoutine.
    static RoutineHandle Start(Lifetime owner, Routine routine);

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

}  // namespace engine
