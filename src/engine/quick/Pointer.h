#pragma once

#include <QPointer>
#include <optional>
#include <set>
#include <vector>

#include "engine/quick/ScrollArea.h"

namespace engine {

// The finger. It routes presses, drags and releases to the touch items by its own rules, so that what a tap reaches
// is the same question for the game and for its tests. The second half of a double tap reaches nothing when the first
// half left something else under the finger, such as a window it opened: a control that is still there takes every
// press. Points are on the stage; times are the events' own, in seconds on the platform's clock.
class Pointer {
public:
    static Pointer& Instance();

    // The frontmost touch item at a point. Layouts must have settled.
    static TouchItem* ItemAt(QPointF point);
    // The same for many points, in one walk of the screen for each 64 of them; or of what lies at and below `under`,
    // as if nothing else were there.
    static std::vector<TouchItem*> ItemsAt(const std::vector<QPointF>& points, QQuickItem* under = nullptr);

    void Press(QPointF point, double time);
    void Move(QPointF point);
    void Release(QPointF point, double time);
    void Wheel(QPointF point, qreal distance);
    void EndFrame();

    QPointF position;
    bool down = false;
    bool wentDown = false;
    bool wentUp = false;
    // The keys of this frame, by Qt's codes, which for letters are the capitals.
    std::set<int> keysDown;
    std::set<int> keysUp;

private:
    // A tap that clicked a control, as the next press may be the second half of a double tap on it.
    struct Click {
        QPointF at;
        double time = 0;
        QPointer<TouchItem> control;
        bool changedWindows = false;
    };

    void LetGo(bool tapped);
    bool EndsDoubleTap(QPointF point, double time);

    std::optional<Click> lastClick;
    bool ignoring = false;  // The finger is down for the second half of a double tap.

    QPointF pressedAt;
    QPointer<TouchItem> touched;
    bool holding = false;
    QPointer<ScrollArea> scrolling;
};

}  // namespace engine
