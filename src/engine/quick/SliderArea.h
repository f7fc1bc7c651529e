/*
 * Turns the horizontal place of a press or drag into a value between the limits. Both go through
 * SetValue, which stores the value before it signals, so listeners read the new one.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/quick/TouchItem.h"

namespace engine {

// A horizontal slider without looks. Its track ends `inset` units inside either edge.
class SliderArea : public engine::TouchItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value MEMBER value NOTIFY changed)
    Q_PROPERTY(float minimum MEMBER minimum NOTIFY changed)
    Q_PROPERTY(float maximum MEMBER maximum NOTIFY changed)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers NOTIFY changed)
    Q_PROPERTY(float inset MEMBER inset NOTIFY changed)

public:
    using TouchItem::TouchItem;

    bool IsControl() const override { return true; }
    bool KeepsDrags() const override { return true; }
    void Press(QPointF point) override { Drag(point); }
    void Drag(QPointF point) override {
        // With a width of 220 and an inset of 10, x = 60 gives 50 / 200 = 0.25. The floor of 1
        // avoids dividing by zero in a narrow item; shares outside 0 to 1 are left to SetValue.
        const qreal share = (point.x() - inset) / std::max(1.0, width() - 2 * inset);
        SetValue(minimum + (maximum - minimum) * static_cast<float>(share), true);
    }

    void SetValue(float wanted, bool notify) {
        // Rounding comes before the limits, so a fractional limit still holds.
        const float next = std::fmax(minimum, std::fmin(wholeNumbers ? std::round(wanted) : wanted, maximum));
        const bool differs = std::exchange(value, next) != next;
        Q_EMIT changed();
        if (differs && notify) moved.Emit(next);
    }

    float value = 0;
    float minimum = 0;
    float maximum = 1;
    Signal<float> moved;

Q_SIGNALS:
    void changed();

private:
    bool wholeNumbers = false;
    float inset = 0;
};

}  // namespace engine
