#include "engine/quick/Pointer.h"

#include "engine/quick/InputArea.h"
#include "engine/quick/Stage.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr qreal dragThreshold = 10;

TouchItem* FrontmostAt(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || !item->isEnabled() || item->scale() == 0) return nullptr;
    const auto holdsPoint = [&] { return item->contains(item->mapFromScene(scenePoint)); };
    if (item->clip() && !holdsPoint()) return nullptr;
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (TouchItem* found = FrontmostAt(*child, scenePoint)) return found;
    }
    auto* touch = qobject_cast<TouchItem*>(item);
    return touch && holdsPoint() ? touch : nullptr;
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
    QQuickItem* stage = Stage::Instance().Root();
    return FrontmostAt(stage, stage->mapToScene(point));
}

void Pointer::Press(QPointF point) {
    // A scene on its way out takes no more taps: a quick second tap would act on a game already let go.
    if (down || World::Instance().nextScene) return;
    down = wentDown = true;
    position = pressedAt = point;
    Stage::Instance().Settle();
    touched = ItemAt(point);
    if (touched != InputArea::Focused()) InputArea::EndEditing();
    holding = touched && touched->interactable;
    if (!holding) return;
    touched->setProperty("pressed", true);
    touched->Press(Inside(touched, point));
}

void Pointer::Move(QPointF point) {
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

void Pointer::Release(QPointF point) {
    if (!down) return;
    down = false;
    wentUp = true;
    position = point;
    if (ScrollArea* scroll = std::exchange(scrolling, nullptr)) scroll->EndDrag();
    Stage::Instance().Settle();
    LetGo(touched && touched->interactable && ItemAt(point) == touched);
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

void Pointer::LetGo(bool tapped) {
    if (!std::exchange(holding, false) || !touched) return;
    touched->setProperty("pressed", false);
    touched->Release(tapped);
}

}  // namespace engine
