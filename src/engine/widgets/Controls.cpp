/*
 * Gives game code small handles on the touch and text items behind scene nodes. The classes add no
 * fields to Node: calls that need the item look it up again with ItemOf, and do nothing or give an
 * empty answer when there is none. Plain reads such as IsOn and Value take a named property of the
 * node, while writes that may notify go through the item itself. Listeners are kept in the item's
 * signals, together with the owner they were added for.
 */
#include "engine/widgets/Controls.h"

#include "engine/quick/Convert.h"
#include "engine/quick/InputArea.h"
#include "engine/quick/Pointer.h"
#include "engine/quick/SliderArea.h"
#include "engine/quick/Stage.h"
#include "engine/quick/TapArea.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"

namespace engine {

Button::Button(Node node) : Node(node) {
    CheckKind(node, Is(node), "a button");
}

bool Button::Is(Node node) {
    return ItemOf<TapArea>(node) != nullptr;
}

// Settles the stage before the hit test, so that the test does not work on positions from before
// pending changes.
Node Button::At(Vec2 worldPosition) {
    Stage::Instance().Settle();
    return NodeAround(Pointer::ItemAt(WorldToStage(worldPosition)));
}

// Gives 0 when the node has no TapArea, so a caller can take 0 as nothing added.
ListenerId Button::OnClick(Lifetime owner, Action action) const {
    auto* area = ItemOf<TapArea>(*this);
    return area ? area->clicked.Add(owner, std::move(action)) : 0;
}

void Button::RemoveListener(ListenerId id) const {
    if (auto* area = ItemOf<TapArea>(*this)) area->clicked.Remove(id);
}

// Listeners of pointerDown and pointerUp stay.
void Button::RemoveAllListeners() const {
    if (auto* area = ItemOf<TapArea>(*this)) area->clicked.Clear();
}

// The kind is checked first because the looked-up item is then used without a null test.
void Button::Click() const {
    if (*this && Is(*this)) ItemOf<TapArea>(*this)->Click();
}

void Button::OnPointerDown(Lifetime owner, Action action) const {
    if (auto* area = ItemOf<TapArea>(*this)) area->pointerDown.Add(owner, std::move(action));
}

void Button::OnPointerUp(Lifetime owner, Action action) const {
    if (auto* area = ItemOf<TapArea>(*this)) area->pointerUp.Add(owner, std::move(action));
}

bool Button::IsInteractable() const {
    return Flag("interactable");
}

void Button::SetInteractable(bool interactable) const {
    SetFlag("interactable", interactable);
}

// Goes through Text, so the caption shares its skipping of repeated text and its handling of rich
// text.
void Button::SetText(const std::string& text) const {
    Text(*this).Set(text);
}

// Button's constructor has already checked for a TapArea, so a node is held to both kinds.
Toggle::Toggle(Node node) : Button(node) {
    CheckKind(node, ItemOf<ToggleArea>(node), "a toggle");
}

bool Toggle::IsOn() const {
    return Flag("checked");
}

void Toggle::SetOn(bool on, bool notify) const {
    if (auto* area = ItemOf<ToggleArea>(*this)) area->SetChecked(on, notify);
}

void Toggle::OnChanged(Lifetime owner, std::function<void(bool)> action) const {
    if (auto* area = ItemOf<ToggleArea>(*this)) area->toggled.Add(owner, std::move(action));
}

Slider::Slider(Node node) : Node(node) {
    CheckKind(node, ItemOf<SliderArea>(node), "a slider");
}

float Slider::Value() const {
    return Number("value");
}

void Slider::SetValue(float value, bool notify) const {
    if (auto* area = ItemOf<SliderArea>(*this)) area->SetValue(value, notify);
}

// The bounds go in before the value is handed over again: when a slider at 8 gets the range 0 to
// 5, SliderArea receives the 8 with the new bounds in place. notify keeps its default of true
// here.
void Slider::SetRange(float minimum, float maximum) const {
    SetNumber("minimum", minimum);
    SetNumber("maximum", maximum);
    SetValue(Value());
}

void Slider::OnChanged(Lifetime owner, std::function<void(float)> action) const {
    if (auto* area = ItemOf<SliderArea>(*this)) area->moved.Add(owner, std::move(action));
}

Input::Input(Node node) : Node(node) {
    CheckKind(node, ItemOf<InputArea>(node), "an input field");
}

std::string Input::Get() const {
    const auto* area = ItemOf<InputArea>(*this);
    return area ? area->text.toStdString() : "";
}

void Input::Set(const std::string& text, bool notify) const {
    if (auto* area = ItemOf<InputArea>(*this)) area->SetText(ToQt(text), notify);
}

// There is one filter slot, not a list: a second call replaces the first filter and its owner.
void Input::SetFilter(Lifetime owner, std::function<bool(const std::string&, char32_t)> accepts) const {
    if (auto* area = ItemOf<InputArea>(*this)) {
        area->filterOwner = owner;
        area->filter = std::move(accepts);
    }
}

void Input::SetInteractable(bool interactable) const {
    SetFlag("interactable", interactable);
}

void Input::OnChanged(Lifetime owner, std::function<void(const std::string&)> action) const {
    if (auto* area = ItemOf<InputArea>(*this)) area->changed.Add(owner, std::move(action));
}

void Input::OnEndEdit(Lifetime owner, std::function<void(const std::string&)> action) const {
    if (auto* area = ItemOf<InputArea>(*this)) area->editEnded.Add(owner, std::move(action));
}

// The filter is no listener and stays in place.
void Input::RemoveAllListeners() const {
    if (auto* area = ItemOf<InputArea>(*this)) {
        area->changed.Clear();
        area->editEnded.Clear();
    }
}

Scroll::Scroll(Node node) : Node(node) {
    CheckKind(node, ItemOf<ScrollArea>(node), "a scroll view");
}

// When the content fits, the range is 0 and the answer is 0, which also avoids dividing by zero.
// An offset of 150 in a range of 600 gives 0.25.
float Scroll::Progress() const {
    SettleLayout();
    const auto* area = ItemOf<ScrollArea>(*this);
    return area && area->Range() > 0 ? static_cast<float>(area->Offset() / area->Range()) : 0;
}

// The layout is settled first because the target is a share of the current range: 0.25 of 600
// jumps to 150. Negative progress, and NaN, fail the comparison and go to 0.
void Scroll::SetProgress(float progress) const {
    SettleLayout();
    if (auto* area = ItemOf<ScrollArea>(*this)) area->JumpTo(progress > 0 ? area->Range() * progress : 0);
}

// An empty inner node is ignored.
void Scroll::Reveal(Node inner) const {
    SettleLayout();
    auto* area = ItemOf<ScrollArea>(*this);
    if (area && inner) area->Reveal(ItemOf(inner));
}

void Scroll::OnBeginDrag(Lifetime owner, Action action) const {
    if (auto* area = ItemOf<ScrollArea>(*this)) area->dragBegan.Add(owner, std::move(action));
}

void Scroll::OnDrag(Lifetime owner, Action action) const {
    if (auto* area = ItemOf<ScrollArea>(*this)) area->dragged.Add(owner, std::move(action));
}

void Scroll::OnEndDrag(Lifetime owner, Action action) const {
    if (auto* area = ItemOf<ScrollArea>(*this)) area->dragEnded.Add(owner, std::move(action));
}

}  // namespace engine
