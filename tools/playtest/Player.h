#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"

// Plays the headless game as a person would: by looking and touching, while the virtual clock runs.
// Whatever cannot be done throws Player::Failure, and so does any defect the game has logged meanwhile.
namespace Player {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr float frameSeconds = 1.0F / 60;

// Letting time pass.
void Step(float seconds = frameSeconds);
// Real seconds spent in the game's own steps so far, looking and touching left out.
double StepSeconds();
void Wait(float seconds);
void WaitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds = 120);

// Looking. A text is seen when any visible text contains it.
bool Sees(const std::string& text);
bool CanTap(const std::string& name);
void Expect(const std::string& text);
void ExpectAbsent(const std::string& text);
void Until(const std::string& text, float limitSeconds = 120);
std::string Dump();
void Shot(const std::string& file);

// Touching. A name is the end of a node path or a visible text. After a tap, dialogs get time to pop up.
// How long the finger stays down in a tap: a frame, or not at all, as in a quick click or a touchpad's tap, whose
// press and release reach the game together, between the same two frames.
enum class Press { forAFrame, withinAFrame };
void Tap(const std::string& name, Press press = Press::forAFrame);
void Tap(engine::Node node, Press press = Press::forAFrame);
void TapAt(engine::Vec2 worldPosition, Press press = Press::forAFrame);
// Two taps at one place, as a double click makes them: the second comes `gapSeconds` after the first lifts, with no
// pause for a dialog to pop up, or in the same frame with 0.
void DoubleTap(const std::string& name, float gapSeconds = frameSeconds, Press press = Press::forAFrame);
void DoubleTap(engine::Node node, float gapSeconds = frameSeconds, Press press = Press::forAFrame);
void DoubleTapAt(engine::Vec2 worldPosition, float gapSeconds = frameSeconds, Press press = Press::forAFrame);
// Three taps so, as a triple click makes them.
void TripleTap(const std::string& name, float gapSeconds = frameSeconds, Press press = Press::forAFrame);
// `count` taps at one place, each press `apartSeconds` after the one before (at least two frames), as a player taps
// through pages as quickly as they can read.
void Taps(const std::string& name, int count, float apartSeconds, Press press = Press::forAFrame);
void Hold(const std::string& name, float seconds);
void Drag(const std::string& name, float right, float down);
void Type(const std::string& text);
void Key(const std::string& name);
void CloseWindow();  // The window's close button.

}  // namespace Player
