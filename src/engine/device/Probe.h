#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// A player's eyes and finger, for tests and tools. Input goes through the window as real events.
namespace engine::Probe {

// The texts on screen, back to front, without markup.
std::vector<std::string> Texts();

// The controls that a tap can reach now, scrolling if need be, back to front.
struct Control {
    Node node;
    std::string path;
    // Where it was found free to touch, when no scrolling was needed; good until a frame passes or the finger acts.
    std::optional<Vec2> position;
    std::int64_t seenAt = -1;
};
std::vector<Control> Controls();

// Where to touch the thing a player would call `name`: the end of a node path, else a whole visible text, else part
// of one; the frontmost that nothing covers. It is scrolled into view first.
struct Aim {
    std::optional<Vec2> position;
    std::string problem;
};
Aim Locate(const std::string& name);
Aim Locate(Node node);
// Where the control was found, while that still holds, else wherever it is now.
Aim Locate(const Control& control);

// Each event is stamped with the game's clock, as the platform stamps its own; or at `seconds` on that clock, as for
// events that the platform saw come in while a long frame kept the game from handling them.
void Press(Vec2 worldPosition, std::optional<double> seconds = std::nullopt);
// The second press of a double click, which the platform follows with a double-click event.
void PressAgain(Vec2 worldPosition);
void MoveTo(Vec2 worldPosition);
void Release(Vec2 worldPosition, std::optional<double> seconds = std::nullopt);
// Commits text to the field being edited, as an input method does, replacing what is selected. False with no field.
bool Type(const std::string& text);
// "escape", "return", "backspace", "select-all" or a small letter. False for any other name.
bool Key(const std::string& name);
// Presses the window's close button.
void CloseWindow();

// Draws the screen into a PNG file.
bool Screenshot(const std::string& file);
// Draws the screen and drops the picture, for timing.
void Draw();

}  // namespace engine::Probe
