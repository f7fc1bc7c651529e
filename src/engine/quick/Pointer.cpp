#include "engine/quick/Pointer.h"

#include <bit>
#include <optional>

#include "engine/quick/InputArea.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Stillness.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr qreal dragThreshold = 10;
// A double click is one tap. A press this soon after a tap that clicked, and this close to it, may be its second half.
constexpr double doubleTapSeconds = 0.25;
constexpr qreal doubleTapReach = 16;

// Points by their places in a list of at most 64.
using PointSet = std::uint64_t;
constexpr size_t pointsAWalk = 64;

// Finds the frontmost touch item at or below `item` for each of the `open` points (in the scene), and answers the
// points it found one for.
PointSet FrontmostAt(QQuickItem* item, const QPointF* scenePoints, PointSet open, TouchItem** found) {
    if (!item->isVisible() || !item->isEnabled() || item->scale() == 0) return 0;
    std::optional<QTransform> fromScene;
    const auto holds = [&](size_t point) {
        if (!fromScene) fromScene = item->itemTransform(nullptr, nullptr).inverted();
        return item->contains(fromScene->map(scenePoints[point]));
    };
    const auto keep = [&](PointSet points) {
        PointSet kept = 0;
        for (PointSet rest = points; rest; rest &= rest - 1) {
            if (holds(std::countr_zero(rest))) kept |= rest & -rest;
        }
        return kept;
    };
    if (item->clip()) open = keep(open);
    PointSet answered = 0;
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (auto child = children.rbegin(); child != children.rend() && (open & ~answered); ++child) {
        answered |= FrontmostAt(*child, scenePoints, open & ~answered, found);
    }
    auto* touch = qobject_cast<TouchItem*>(item);
    if (!touch || !(open & ~answered)) return answered;
    const PointSet mine = keep(open & ~answered);
    for (PointSet rest = mine; rest; rest &= rest - 1) found[std::countr_zero(rest)] = touch;
    return answered | mine;
}

ScrollArea* ScrollAround(QQuickItem* item, QPointF movement) {
    for (; item; item = item->parentItem()) {
        auto* scroll = qobject_cast<ScrollArea*>(item);
        if (scroll && scroll->Takes(movement)) return scroll;
    }
    return nullptr;
}

QPointF Inside(const QQuickItem* item, QPointF stagePoint) {
    return item->mapFromItem(Stage::Instance().Root(), stagePoint);
}

}  // namespace

Pointer& Pointer::Instance() {
    static Pointer pointer;
    return pointer;
}

TouchItem* Pointer::ItemAt(QPointF point) {
    return ItemsAt({point}).front();
}

std::vector<TouchItem*> Pointer::ItemsAt(const std::vector<QPointF>& points, QQuickItem* under) {
    QQuickItem* stage = Stage::Instance().Root();
    std::vector<QPointF> scenePoints;
    scenePoints.reserve(points.size());
    for (const QPointF& point : points) scenePoints.push_back(stage->mapToScene(point));
    std::vector<TouchItem*> found(points.size(), nullptr);
    for (size_t first = 0; first < points.size(); first += pointsAWalk) {
        const size_t count = std::min(pointsAWalk, points.size() - first);
        const PointSet all = count == pointsAWalk ? ~PointSet{0} : (PointSet{1} << count) - 1;
        FrontmostAt(under ? under : stage, scenePoints.data() + first, all, found.data() + first);
    }
    return found;
}

void Pointer::Press(QPointF point, double time) {
    Arrive({Event::Kind::press, point, time});
}

void Pointer::Move(QPointF point) {
    Arrive({Event::Kind::move, point});
}

void Pointer::Release(QPointF point, double time) {
    Arrive({Event::Kind::release, point, time});
}

void Pointer::BeginFrame() {
    TakeWhatMayGo();
}

void Pointer::Arrive(const Event& event) {
    waiting.push_back(event);
    TakeWhatMayGo();
}

// The events go in their order. A release waits while no frame has seen its press, and what came after it waits in
// turn: a frame sees the finger down on what it pressed before the tap acts, as it sees any press held a little
// longer, so that what acts on a press, such as a hint that ends on any tap, finds the button still there.
void Pointer::TakeWhatMayGo() {
    while (!waiting.empty() && !(waiting.front().kind == Event::Kind::release && wentDown)) {
        const Event event = waiting.front();
        waiting.pop_front();
        switch (event.kind) {
            case Event::Kind::press:
                TakePress(event.point, event.time);
                break;
            case Event::Kind::move:
                TakeMove(event.point);
                break;
            case Event::Kind::release:
                TakeRelease(event.point, event.time);
                break;
        }
    }
}

void Pointer::TakePress(QPointF point, double time) {
    // A scene on its way out takes no more taps: a quick second tap would act on a game already let go.
    if (down || World::Instance().nextScene) return;
    Stage::Instance().Settle();
    down = true;
    position = pressedAt = point;
    // The finger is down all the same, so that the platform's double-click event, which follows the press, is no
    // press of its own.
    if (EndsDoubleTap(point, time)) {
        touched = nullptr;
        holding = false;
        ignoring = true;
        return;
    }
    wentDown = true;
    // What stands still beneath a hold takes no press, as it takes no keys.
    touched = ItemAt(point);
    if (touched && Stillness::IsStill(touched)) touched = nullptr;
    if (touched != InputArea::Focused()) InputArea::EndEditing();
    holding = touched && touched->interactable;
    if (!holding) return;
    touched->setProperty("pressed", true);
    touched->Press(Inside(touched, point));
}

void Pointer::TakeMove(QPointF point) {
    const QPointF movement = point - std::exchange(position, point);
    if (!down || !touched) return;
    if (scrolling) return scrolling->DragBy(movement);

    const QPointF travel = point - pressedAt;
    if (!touched->KeepsDrags() && travel.manhattanLength() > dragThreshold) scrolling = ScrollAround(touched, travel);
    if (scrolling) {
        LetGo(false);
        scrolling->BeginDrag();
        scrolling->DragBy(travel);
    } else if (holding) {
        touched->Drag(Inside(touched, point));
    }
}

void Pointer::TakeRelease(QPointF point, double time) {
    if (!down) return;
    down = false;
    position = point;
    if (std::exchange(ignoring, false)) return;
    wentUp = true;
    if (ScrollArea* scroll = std::exchange(scrolling, nullptr)) scroll->EndDrag();
    Stage::Instance().Settle();
    const bool tapped = touched && touched->interactable && ItemAt(point) == touched;
    const bool clicked = tapped && touched->IsControl();
    const QPointer<TouchItem> control = touched;
    const std::uint64_t windowsBefore = World::Instance().windowChanges;
    LetGo(tapped);
    if (clicked) lastClick = Click{point, time, control, World::Instance().windowChanges != windowsBefore};
}

void Pointer::Wheel(QPointF point, qreal distance) {
    TouchItem* item = ItemAt(point);
    ScrollArea* scroll = ScrollAround(item, {0, distance});
    if (!scroll) scroll = ScrollAround(item, {distance, 0});
    if (scroll && scroll->property("bounded").toBool()) scroll->JumpTo(scroll->Offset() - distance);
}

void Pointer::EndFrame() {
    wentDown = wentUp = false;
    keysDown.clear();
    keysUp.clear();
}

// The second half of a double tap goes nowhere when something else now lies under the finger than the control that
// the first half clicked: a window that it opened, or what it uncovered by closing one. So a button that opens a window
// opens it once, and the window does not take the second half, or the third of a triple click, for a tap of its own,
// such as one on its backdrop that closes it at once. A control that is still there, as a pager's arrow is after it
// turned the page, takes every press, however quick. The events' own times are compared, not the frames', since
// presses that come in during a long frame are handled together.
bool Pointer::EndsDoubleTap(QPointF point, double time) {
    const std::optional<Click> last = std::exchange(lastClick, std::nullopt);
    if (!last) return false;
    // A clock that went back, as a platform's may when it wraps, starts afresh.
    const double since = time - last->time;
    if (since < 0 || since > doubleTapSeconds) return false;
    if ((point - last->at).manhattanLength() > doubleTapReach) return false;
    if (!last->changedWindows && ItemAt(point) == last->control) return false;
    // A third press as quick, as of a triple click, goes nowhere either.
    lastClick = Click{last->at, time, last->control, true};
    return true;
}

void Pointer::LetGo(bool tapped) {
    if (!std::exchange(holding, false) || !touched) return;
    touched->setProperty("pressed", false);
    touched->Release(tapped);
}

}  // namespace engine
