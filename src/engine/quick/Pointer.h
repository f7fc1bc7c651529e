#pragma once

#include <QPointer>
#include <set>
#include <vector>

#include "engine/quick/ScrollArea.h"

namespace engine {

// The finger. It routes presses, drags and releases to the touch items by its own rules, so that what a tap reaches
// is the same question for the game and for its tests. Points are on the stage.
class Pointer {
public:
    static Pointer& Instance();

    // The frontmost touch item at a point. Layouts must have settled.
    static TouchItem* ItemAt(QPointF point);
    // The same for many points, in one walk of the screen for each 64 of them; or of what lies at and below `under`,
    // as if nothing else were there.
    static std::vector<TouchItem*> ItemsAt(const std::vector<QPointF>& points, QQuickItem* under = nullptr);

    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);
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
    void LetGo(bool tapped);

    QPointF pressedAt;
    QPointer<TouchItem> touched;
    bool holding = false;
    QPointer<ScrollArea> scrolling;
};

}  // namespace engine
