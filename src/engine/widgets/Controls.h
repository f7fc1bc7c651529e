#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

// Any TapArea: the kit's Button, SpriteButton, Tab, Overlay and the like. Listeners run in the order they were added.
class Button : public Node {
public:
    Button() = default;
    Button(Node node);
    static bool Is(Node node);
    // The button or other tap-taking node that a finger at a world position would touch.
    static Node At(Vec2 worldPosition);

    ListenerId OnClick(Lifetime owner, Action action) const;
    void RemoveListener(ListenerId id) const;
    void RemoveAllListeners() const;  // Of the click.
    // Runs the click's listeners as if the player had tapped.
    void Click() const;

    // The finger comes down on the button; it lifts, or is taken away by a scroll.
    void OnPointerDown(Lifetime owner, Action action) const;
    void OnPointerUp(Lifetime owner, Action action) const;

    // A button that is not interactable looks grey and swallows taps without a click.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) const;

    // The caption of a kit button, and the chosen look of a Tab or Card.
    void SetText(const std::string& text) const;
    void SetSelected(bool selected) const { SetFlag("selected", selected); }
};

// A Switch or CheckBox: a button that flips between on and off.
class Toggle : public Button {
public:
    Toggle() = default;
    Toggle(Node node);

    bool IsOn() const;
    void SetOn(bool on, bool notify = true) const;
    void OnChanged(Lifetime owner, std::function<void(bool)> action) const;
};

// A value between two bounds that the player drags.
class Slider : public Node {
public:
    Slider() = default;
    Slider(Node node);

    float Value() const;
    void SetValue(float value, bool notify = true) const;
    void SetRange(float minimum, float maximum) const;
    void OnChanged(Lifetime owner, std::function<void(float)> action) const;
};

// A text field, fed by keys, an input method or a paste.
class Input : public Node {
public:
    Input() = default;
    Input(Node node);

    std::string Get() const;
    void Set(const std::string& text, bool notify = true) const;
    // Asked about each character the player enters, with the text before it; a refused one is dropped.
    void SetFilter(Lifetime owner, std::function<bool(const std::string& before, char32_t character)> accepts) const;
    void SetInteractable(bool interactable) const;

    void OnChanged(Lifetime owner, std::function<void(const std::string&)> action) const;
    // Return was pressed, or the player tapped elsewhere.
    void OnEndEdit(Lifetime owner, std::function<void(const std::string&)> action) const;
    void RemoveAllListeners() const;
};

// A clipped window onto its one child, which the finger drags and the wheel rolls.
class Scroll : public Node {
public:
    Scroll() = default;
    Scroll(Node node);

    // 0 at the top (or left), 1 at the far end.
    float Progress() const;
    void SetProgress(float progress) const;
    // Scrolls just far enough to show a node inside.
    void Reveal(Node inner) const;

    void OnBeginDrag(Lifetime owner, Action action) const;
    void OnDrag(Lifetime owner, Action action) const;
    void OnEndDrag(Lifetime owner, Action action) const;
};

}  // namespace engine
