/*
 * Runs the tweens from one shared list. A factory such as Move hands TweenState::Start a function
 * that will read the start value and return a setter for the eased progress; the Tween it returns
 * is a weak reference, so the list keeps the state alive. Steps::AdvanceTweens adds the step to
 * each clock, Advance turns the clock into a round and a share of it, and Show eases that share
 * and applies it. Finish or Kill marks a tween over, and the end of AdvanceTweens drops it.
 */
#include "engine/motion/Tween.h"

#include <QEasingCurve>

#include "engine/core/Immortal.h"
#include "engine/core/Signal.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Stillness.h"
#include "engine/widgets/Image.h"

namespace engine {

struct TweenState {
    // Shows the value at an eased progress, 0 to 1.
    using Apply = std::function<void(double)>;

    // Start fills the first four fields by position, so their order must stay.
    Lifetime owner;
    double duration;
    std::function<Apply()> begin;  // Reads the start value, once the delay is over.
    Action whenKilled;

    Apply apply;
    QEasingCurve curve{QEasingCurve::OutQuad};
    double time = 0;  // Negative during the delay.
    int loops = 1;
    bool backAndForth = false;
    bool over = false;
    Signal<> completed;

    static Tween Start(Lifetime owner, float seconds, std::function<Apply()> begin, Action whenKilled = {});

    bool IsPlaying() const { return !over && owner.Alive(); }

    void Show(double round, double share) {
        // Odd rounds run backwards: in round 1 a share of 0.25 shows progress 0.75.
        const bool returning = backAndForth && std::fmod(round, 2) == 1;
        Shielded([&] {
            // Later rounds reuse the start value read here, so the loops run between the same two
            // ends.
            if (!apply) apply = begin();
            apply(curve.valueForProgress(returning ? 1 - share : share));
        });
    }

    void Finish() {
        // Set first, so a Kill from the setter or a callback does nothing more.
        over = true;
        // The last round decides where the value rests: two loops back and forth end in round 1,
        // at the start value. An endless tween finishes as if in round 0, at its goal.
        Show(std::max(loops, 1) - 1, 1);
        // The setter may have ended the owner's life.
        if (owner.Alive()) completed.Emit();
    }

    void Kill() {
        if (!std::exchange(over, true) && whenKilled) whenKilled();
    }

    void Advance(float seconds) {
        time += seconds;
        if (time < 0) return;
        const double rounds = duration > 0 ? time / duration : std::numeric_limits<double>::infinity();
        // Summed steps carry rounding errors, so a hair short of the last round counts as done. A
        // duration of zero finishes at once, even with endless loops.
        if (duration <= 0 || (loops >= 0 && rounds >= loops - 1e-5)) return Finish();
        // With duration 0.2 and time 0.5, rounds is 2.5: round 2, half way through.
        Show(std::floor(rounds), rounds - std::floor(rounds));
    }
};

namespace {

Immortal<std::vector<std::shared_ptr<TweenState>>> tweens;

QEasingCurve::Type CurveOf(Ease ease) {
    using enum QEasingCurve::Type;
    // The value of Ease is the index, so the entries must keep its order; the assert below checks
    // only how many there are.
    constexpr QEasingCurve::Type curves[] = {Linear,     InSine,  OutSine,  InOutSine,  InQuad,     OutQuad,
                                             InOutQuad,  InCubic, OutCubic, InOutCubic, InQuart,    OutQuart,
                                             InOutQuart, InExpo,  OutExpo,  InOutExpo,  InCirc,     OutCirc,
                                             InOutCirc,  InBack,  OutBack,  InOutBack,  OutElastic, OutBounce};
    static_assert(std::size(curves) == static_cast<size_t>(Ease::OutBounce) + 1);
    return curves[static_cast<size_t>(ease)];
}

float Mix(float from, float to, double share) {
    return static_cast<float>(std::lerp(double{from}, double{to}, share));
}

Vec2 Mix(Vec2 from, Vec2 to, double share) {
    return {Mix(from.x, to.x, share), Mix(from.y, to.y, share)};
}

Color Mix(Color from, Color to, double share) {
    const auto channel = [share](float a, float b) {
        // Back and elastic curves leave the range 0 to 1: going from 0 to 255, a share of 1.1
        // gives about 280, which must be clamped before the cast.
        return static_cast<std::uint8_t>(std::clamp(std::round(Mix(a, b, share)), 0.0F, 255.0F));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// A tween of whatever a getter and a setter of the node reach.
template <class Target, class Value, class Get, class Set>
Tween Between(Target node, Value goal, float seconds, Get get, Set set) {
    return TweenState::Start(node, seconds, [=] {
        return [=, from = std::invoke(get, node)](double share) { std::invoke(set, node, Mix(from, goal, share)); };
    });
}

}  // namespace

Tween TweenState::Start(Lifetime owner, float seconds, std::function<Apply()> begin, Action whenKilled) {
    Tween tween;
    tween.state = tweens->emplace_back(
        std::make_shared<TweenState>(TweenState{owner, seconds, std::move(begin), std::move(whenKilled)}));
    return tween;
}

Tween Tween::Move(Node node, Vec2 position, float seconds) {
    return Between(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::MoveX(Node node, float x, float seconds) {
    const auto get = [](Node moved) { return moved.Position().x; };
    // Writes x and reads y afresh, so that MoveX and MoveY can run on one node together.
    return Between(node, x, seconds, get, [](Node moved, float to) { moved.SetPosition({to, moved.Position().y}); });
}

Tween Tween::MoveY(Node node, float y, float seconds) {
    const auto get = [](Node moved) { return moved.Position().y; };
    return Between(node, y, seconds, get, [](Node moved, float to) { moved.SetPosition({moved.Position().x, to}); });
}

Tween Tween::MoveWorld(Node node, Vec2 position, float seconds) {
    return Between(node, position, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::Scale(Node node, float scale, float seconds) {
    return Between(node, scale, seconds, &Node::Scale, [](Node scaled, float to) { scaled.SetScale(to); });
}

Tween Tween::Rotate(Node node, float degrees, float seconds) {
    return Between(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Tween::Resize(Node node, Vec2 size, float seconds) {
    return Between(node, size, seconds, &Node::Size, &Node::SetSize);
}

Tween Tween::Fade(Node node, float alpha, float seconds) {
    return Between(node, alpha, seconds, &Node::Alpha, &Node::SetAlpha);
}

Tween Tween::Colour(Node node, Color color, float seconds) {
    return Between(node, color, seconds, &Node::GetColor, &Node::SetColor);
}

Tween Tween::Fill(Node node, float fill, float seconds) {
    return Between(Image(node), fill, seconds, &Image::Fill, &Image::SetFill);
}

Tween Tween::Shake(Node node, Vec2 strength, float seconds) {
    const auto shift = [node](Vec2 by) {
        if (ItemOf(node)) node.Data()->Extra().SetShift(by);
    };
    const auto jitter = [=](double share) {
        const auto phase = static_cast<float>(share * seconds);
        // The swing shrinks with the share: half way, a strength of 10 allows 5 at most, and at
        // the end the shift is zero.
        shift(Vec2{strength.x * std::sin(phase * 71), strength.y * std::cos(phase * 53)} * Mix(1.0F, 0.0F, share));
    };
    // A kill in mid-shake would leave the node drawn off its place, so whenKilled clears the
    // shift. The linear ease keeps the phase in step with real time.
    return TweenState::Start(
               node, seconds, [=] { return jitter; }, [=] { shift({}); })
        .SetEase(Ease::Linear);
}

Tween Tween::Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenState::Start(owner, seconds, [=] { return [=](double share) { set(Mix(from, to, share)); }; });
}

Tween Tween::Count(Lifetime owner, std::int64_t from, std::int64_t to, float seconds,
                   std::function<void(std::int64_t)> set) {
    const auto apply = [=](double share) {
        using Wide = long double;
        // The ends are handed over as given, not through floating point, and an overshooting ease
        // stops at them. Between them the fraction is cut: 0 to 10 at 0.55 gives 5.
        const Wide between = std::lerp(static_cast<Wide>(from), static_cast<Wide>(to), static_cast<Wide>(share));
        set(share >= 1 ? to : share <= 0 ? from : static_cast<std::int64_t>(between));
    };
    return TweenState::Start(owner, seconds, [=] { return apply; });
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->curve = CurveOf(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Replaces the clock, so on a running tween this also throws away its progress.
    if (const auto tween = state.lock()) tween->time = -seconds;
    return *this;
}

Tween Tween::SetLoops(int count, bool backAndForth) const {
    if (const auto tween = state.lock()) {
        tween->loops = count;
        tween->backAndForth = backAndForth;
    }
    return *this;
}

Tween Tween::OnComplete(Lifetime owner, Action action) const {
    if (const auto tween = state.lock()) tween->completed.Add(owner, std::move(action));
    return *this;
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->IsPlaying();
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) tween->Kill();
}

void Tween::KillAll(Lifetime owner) {
    // Walks the list itself, not a copy, so whenKilled must not start a tween.
    for (const auto& tween : *tweens) {
        if (tween->owner == owner) tween->Kill();
    }
}

void Tween::Complete() const {
    // Works during the delay too: Show then reads the start value before it jumps to the goal.
    if (IsPlaying()) state.lock()->Finish();
}

void Steps::AdvanceTweens(float seconds) {
    // Callbacks may start or kill tweens. The copy keeps the walk valid, a tween started here
    // first moves in the next call, and IsPlaying is asked at each one's turn.
    for (const auto& tween : std::vector(*tweens)) {
        if (!tween->IsPlaying() || Stillness::IsStill(tween->owner)) continue;
        const Stillness::Running running(tween->owner);
        tween->Advance(seconds);
    }
    std::erase_if(*tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace engine
