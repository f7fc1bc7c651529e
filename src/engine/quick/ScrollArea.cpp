/*
 * Scrolls by moving the content item the opposite way inside the clip, so the content's position
 * is the offset and no second copy is stored. DragBy moves it at once and gathers the distance,
 * which Step turns into a speed while the drag lasts. After EndDrag that speed carries a bounded
 * area on until it fades.
 */
#include "engine/quick/ScrollArea.h"

#include <cmath>

#include "engine/quick/SteppedItems.h"
#include "engine/scene/Stillness.h"

namespace engine {
namespace {

constexpr qreal speedKeptPerSecond = 0.03;
constexpr qreal restingSpeed = 12;

SteppedItems<ScrollArea> scrolls;

}  // namespace

ScrollArea::ScrollArea(QQuickItem* parent) : TouchItem(parent) {
    setClip(true);
    scrolls.Add(this);
}

void ScrollArea::componentComplete() {
    TouchItem::componentComplete();
    if (!childItems().isEmpty()) content = childItems().last();
    Q_EMIT setUpChanged();
}

void ScrollArea::StepAll(float seconds) {
    // Zero seconds makes Step return at once, so a still area keeps its speed and gathered drag
    // for later.
    scrolls.ForEachVisible([seconds](ScrollArea& scroll) { scroll.Step(Stillness::IsStill(&scroll) ? 0 : seconds); });
}

void ScrollArea::ClampAll() {
    scrolls.ForEachVisible([](ScrollArea& scroll) { scroll.SetOffset(scroll.Offset()); });
}

qreal ScrollArea::Offset() const {
    return content ? -Along(content->position()) : 0;
}

qreal ScrollArea::Range() const {
    return content ? std::max(0.0, Along({content->width() - width(), content->height() - height()})) : 0;
}

void ScrollArea::SetOffset(qreal offset) {
    if (!content) return;
    if (bounded) offset = std::clamp(offset, 0.0, Range());
    horizontal ? content->setX(-offset) : content->setY(-offset);
}

void ScrollArea::JumpTo(qreal offset) {
    velocity = 0;
    SetOffset(offset);
}

// Only a place sticking out at one edge gives an offset: in a view 100 high, one from 90 to 130
// adds 30. A place across both edges counts as shown.
std::optional<qreal> ScrollArea::OffsetShowing(const QRectF& place) const {
    if (!bounded) return std::nullopt;
    const qreal before = Along(place.topLeft());
    const qreal beyond = Along(place.bottomRight()) - Along({width(), height()});
    if (before < 0 && beyond < 0) return Offset() + before;
    if (before > 0 && beyond > 0) return Offset() + beyond;
    return std::nullopt;
}

void ScrollArea::Reveal(const QQuickItem* inner) {
    if (const auto offset = OffsetShowing(inner->mapRectToItem(this, inner->boundingRect()))) JumpTo(*offset);
}

QPointF ScrollArea::RevealShift(const QRectF& place) const {
    const auto offset = OffsetShowing(place);
    if (!offset || !content) return {};
    const qreal moved = Offset() - std::clamp(*offset, 0.0, Range());
    return horizontal ? QPointF(moved, 0) : QPointF(0, moved);
}

// The movement along the axis must at least equal that across it: a vertical area takes (3, 4) but
// not (5, 4).
bool ScrollArea::Takes(QPointF movement) const {
    return interactable && (!bounded || Range() > 0) && std::abs(Along(movement)) * 2 >= movement.manhattanLength();
}

void ScrollArea::BeginDrag() {
    dragging = true;
    velocity = 0;
    dragBegan.Emit();
}

void ScrollArea::DragBy(QPointF movement) {
    draggedThisFrame -= Along(movement);
    SetOffset(Offset() - Along(movement));
    dragged.Emit();
}

void ScrollArea::EndDrag() {
    dragging = false;
    draggedThisFrame = 0;
    if (!bounded) velocity = 0;
    dragEnded.Emit();
}

void ScrollArea::Step(float seconds) {
    if (seconds <= 0) return;
    if (dragging) {
        // Averaging with the last speed smooths uneven frames: 10 units in 0.02 seconds from rest
        // gives 250, not 500. Frames without movement halve it, so a pause before release leaves
        // little to coast on.
        velocity = (velocity + std::exchange(draggedThisFrame, 0) / seconds) / 2;
    } else if (std::abs(velocity) > restingSpeed) {
        SetOffset(Offset() + velocity * seconds);
        velocity *= std::pow(speedKeptPerSecond, seconds);
    }
}

}  // namespace engine
