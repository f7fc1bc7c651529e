/*
 * Turns the touches that a TouchItem receives into signals. A release that counts as a tap goes on
 * to the virtual Click, which the toggle overrides to flip its state before the plain click signal
 * goes out.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/quick/TouchItem.h"

namespace engine {

// A button without looks.
class TapArea : public engine::TouchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using TouchItem::TouchItem;

    bool IsControl() const override { return true; }
    void Press(QPointF) override { pointerDown.Emit(); }
    void Release(bool tapped) override {
        pointerUp.Emit();
        if (tapped) Click();
    }
    virtual void Click() { clicked.Emit(); }

    Signal<> clicked;
    Signal<> pointerDown;
    Signal<> pointerUp;
};

// A button that flips `checked`.
class ToggleArea : public engine::TapArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked MEMBER checked NOTIFY checkedChanged)

public:
    using TapArea::TapArea;

    void Click() override {
        SetChecked(!checked, true);
        TapArea::Click();
    }
    void SetChecked(bool on, bool notify) {
        // Setting the present value emits nothing, so a handler that sets it again ends here.
        if (std::exchange(checked, on) == on) return;
        Q_EMIT checkedChanged();
        if (notify) toggled.Emit(on);
    }

    bool checked = false;
    // QML writing `checked` directly emits only checkedChanged, not this.
    Signal<bool> toggled;

Q_SIGNALS:
    void checkedChanged();
};

}  // namespace engine
