/*
 * Turns looks and touches into probe calls, with game frames run in between. A named touch first
 * resolves its target to a position, or fails before any finger goes down, then presses, lets time
 * pass and releases. All waiting here ends in Step, the one place that advances the game, which
 * throws the first defect found logged after each frame. Touch makes single taps and holds, while
 * TapsInARow makes rows without the pause for dialogs between taps.
 */
#include "playtest/Player.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/device/Probe.h"

namespace Probe = engine::Probe;

namespace Player {
namespace {

// Long enough for a dialog's opening and a button's bounce.
constexpr float pauseAfterTouch = 0.3F;
// Reading the whole screen costs far more than a frame, so waiting looks only now and then.
constexpr float glanceInterval = 0.1F;
// Bounds of a row of taps.
constexpr int maxTapsInARow = 100;
constexpr float maxSecondsApart = 10;

std::chrono::steady_clock::duration stepping{};

void FailOnDefects() {
    const std::vector<std::string> defects = Log::TakeDefects();
    if (!defects.empty()) throw Failure(defects.front());
}

Vec2 Position(const Probe::Aim& aim, const std::string& name) {
    if (!aim.position) throw Failure(fmt::format("cannot touch \"{}\": {}", name, aim.problem));
    return *aim.position;
}

void Touch(Vec2 position, float seconds) {
    Probe::Press(position);
    if (seconds > 0) Wait(seconds);  // Else a click, whose press and release come together.
    Probe::Release(position);
    Wait(pauseAfterTouch);
}

float Held(Press press) {
    return press == Press::forAFrame ? frameSeconds : 0;
}

}  // namespace

// The time is added before defects are checked, so a step that ends in a failure still counts.
void Step(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    Frame::Step(seconds);
    stepping += std::chrono::steady_clock::now() - start;
    FailOnDefects();
}

double StepSeconds() {
    return std::chrono::duration<double>(stepping).count();
}

void Wait(float seconds) {
    // Rounds to whole frames and runs at least one: 0.3 s gives 18 frames, and 0 s still gives
    // one.
    for (long frames = std::max(1L, std::lround(seconds / frameSeconds)); frames > 0; --frames) Step();
}

void WaitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds) {
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one that comes true during the last glance still passes. Each glance is 0.1 s, or 6 frames,
    // apart.
    for (const double deadline = Frame::Time() + limitSeconds; !condition(); Wait(glanceInterval)) {
        if (Frame::Time() > deadline) throw Failure(fmt::format("waited {} s in vain for {}", limitSeconds, what));
    }
}

bool Sees(const std::string& text) {
    return std::ranges::any_of(Probe::Texts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool CanTap(const std::string& name) {
    return Probe::Locate(name).position.has_value();
}

void Expect(const std::string& text) {
    if (!Sees(text)) throw Failure(fmt::format("\"{}\" is not on screen: {}", text, fmt::join(Probe::Texts(), " | ")));
}

void ExpectAbsent(const std::string& text) {
    if (Sees(text)) throw Failure(fmt::format("\"{}\" is on screen", text));
}

void Until(const std::string& text, float limitSeconds) {
    // Text already on screen returns at once. Text that had to be waited for gets a further pause,
    // since its dialog may still be opening.
    if (Sees(text)) return;
    WaitUntil([&] { return Sees(text); }, '"' + text + '"', limitSeconds);
    Wait(pauseAfterTouch);
}

std::string Dump() {
    // The explicit empty array makes a screen without buttons dump as [] rather than null.
    nlohmann::ordered_json dump{{"texts", Probe::Texts()}, {"buttons", nlohmann::json::array()}};
    for (const Probe::Control& control : Probe::Controls()) dump["buttons"].push_back(control.path);
    return dump.dump();
}

void Shot(const std::string& file) {
    // Made absolute first, because a bare file name has an empty parent path.
    Files::MakeFolder(std::filesystem::absolute(file).parent_path());
    if (!Probe::Screenshot(file)) throw Failure("cannot write " + file);
    // No step runs here, so without this check a defect logged while the picture is taken would
    // surface only later.
    FailOnDefects();
}

void Tap(const std::string& name, Press press) {
    TapAt(Position(Probe::Locate(name), name), press);
}

void Tap(Node node, Press press) {
    TapAt(Position(Probe::Locate(node), node.Path()), press);
}

void TapAt(Vec2 worldPosition, Press press) {
    Touch(worldPosition, Held(press));
}

void DoubleTap(const std::string& name, float gapSeconds, Press press) {
    DoubleTapAt(Position(Probe::Locate(name), name), gapSeconds, press);
}

void DoubleTap(Node node, float gapSeconds, Press press) {
    DoubleTapAt(Position(Probe::Locate(node), node.Path()), gapSeconds, press);
}

namespace {

// The platform sends its double-click event with every second press of a row, when it comes within its interval.
constexpr float doubleClickInterval = 0.4F;

// The position is fixed for the whole row, so later taps land on the same spot even if the first
// one moved the target or opened something over it.
void TapsInARow(Vec2 worldPosition, int taps, float gapSeconds, Press press) {
    const float held = Held(press);
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0 && gapSeconds > 0) Wait(gapSeconds);
        // Counting from 0, odd taps are the second of each pair. The time from press to press
        // decides: a gap of 0.1 s plus a held frame is about 0.117 s, within the interval, while
        // 0.39 s plus a frame is about 0.407 s and makes a plain press.
        const bool again = tap % 2 == 1 && gapSeconds + held < doubleClickInterval;
        again ? Probe::PressAgain(worldPosition) : Probe::Press(worldPosition);
        if (held > 0) Step(held);
        Probe::Release(worldPosition);
    }
    Wait(pauseAfterTouch);
}

}  // namespace

void DoubleTapAt(Vec2 worldPosition, float gapSeconds, Press press) {
    TapsInARow(worldPosition, 2, gapSeconds, press);
}

void TripleTap(const std::string& name, float gapSeconds, Press press) {
    TapsInARow(Position(Probe::Locate(name), name), 3, gapSeconds, press);
}

void Taps(const std::string& name, int count, float apartSeconds, Press press) {
    if (count < 1 || count > maxTapsInARow) throw Failure(fmt::format("taps in a row go from 1 to {}", maxTapsInARow));
    // Written as a negated range so that NaN is refused too. Two frames are the least that leave
    // one for the held finger and one for the gap.
    if (!(apartSeconds >= 2 * frameSeconds && apartSeconds <= maxSecondsApart)) {
        throw Failure(fmt::format("taps in a row come two frames to {} s apart", maxSecondsApart));
    }
    // The caller counts from press to press, but the row wants the gap after the lift, so the held
    // time comes off: 0.5 s apart leaves about 0.483 s.
    TapsInARow(Position(Probe::Locate(name), name), count, apartSeconds - Held(press), press);
}

void Hold(const std::string& name, float seconds) {
    // At least a frame, because Touch treats 0 as a click without any hold.
    Touch(Position(Probe::Locate(name), name), std::max(seconds, frameSeconds));
}

void Drag(const std::string& name, float right, float down) {
    constexpr int moves = 12;
    const Vec2 from = Position(Probe::Locate(name), name);
    // World y grows upward, so a drag of 120 down becomes (0, -120).
    const Vec2 way{right, -down};
    Probe::Press(from);
    // Stepping before each move gives the game a frame with the press alone, then one for each
    // position on the way. Move 6 is halfway, and move 12 lands exactly where the finger is
    // released.
    for (int i = 1; i <= moves; ++i) {
        Step();
        Probe::MoveTo(from + way * (static_cast<float>(i) / moves));
    }
    Wait(pauseAfterTouch);  // The finger rests before it lifts, so that nothing coasts on.
    Probe::Release(from + way);
    Wait(pauseAfterTouch);
}

void Type(const std::string& text) {
    if (!Probe::Type(text)) throw Failure("no field is being edited");
    Step();
}

void Key(const std::string& name) {
    if (!Probe::Key(name)) throw Failure("unknown key " + name);
    Wait(pauseAfterTouch);
}

void CloseWindow() {
    // The pause afterwards gives the game frames to react to the request, and raises any defect it
    // logs in them.
    Probe::CloseWindow();
    Wait(pauseAfterTouch);
}

}  // namespace Player
