#pragma once

#include <QPointer>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/quick/ScrollArea.h"

namespace engine {

// The finger. It routes presses, drags and releases to the touch items by its own rules, so that what a tap reaches
// is the same question for the game and for its tests. The second half of a double tap reaches nothing when the first
// half left something else under the finger, such as a window it opened: a control that is still there takes every
// press. Every press is seen by a frame before its release: a quick click, whose press and release come between the
// same two frames, has its release handed on at the start of the next one, so that it acts as a press held for a
// frame. Points are on the stage; times are the events' own, in seconds on the platform's clock.
class Pointer {
public:
    static Pointer& Instance();

    // The frontmost touch item at a point. Layouts must have settled.
    static TouchItem* ItemAt(QPointF point);
    // The same for many points, in one walk of the screen for each 64 of them; or of what lies at and below `under`,
    // as if nothing else were there.
    static std::vector<TouchItem*> ItemsAt(const std::vector<QPointF>& points, QQuickItem* under = nullptr);

    // The platform's events, as they come in. A release whose press no frame has seen yet waits, and so does all
    // that comes in behind it.
    void Press(QPointF point, double time);
    void Move(QPointF point);
    void Release(QPointF point, double time);
    void Wheel(QPointF point, qreal distance);
    // Frame::Step's bounds: the waiting events go on at the start of a frame, the "went" flags end with it.
    void BeginFrame();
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

    // A press, move or release of the finger, as it came in.
    struct Event {
        enum class Kind { press, move, release } kind;
        QPointF point;
        double time = 0;
    };

    void Arrive(const Event& event);
    void TakeWhatMayGo();
    void TakePress(QPointF point, double time);
    void TakeMove(QPointF point);
    void TakeRelease(QPointF point, double time);
    void LetGo(bool tapped);
    bool EndsDoubleTap(QPointF point, double time);

    std::deque<Event> waiting;  // A release whose press no frame has seen yet, and what came in behind it.

    std::optional<Click> lastClick;
    bool ignoring = false;  // The finger is down for the second half of a double tap.

    QPointF pressedAt;
    QPointer<TouchItem> touched;
    bool holding = false;
    QPointer<ScrollArea> scrolling;
};

}  // namespace engine
