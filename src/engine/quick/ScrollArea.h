#pragma once

#include <QPointer>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/quick/TouchItem.h"

namespace engine {

// A clipped window onto its content, the last child the template gives it. With `bounded` off it neither coasts nor
// keeps the content inside, and leaves both to game code.
class ScrollArea : public engine::TouchItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY setUpChanged)
    Q_PROPERTY(bool bounded MEMBER bounded NOTIFY setUpChanged)
    Q_PROPERTY(QQuickItem* content READ Content NOTIFY setUpChanged)

public:
    explicit ScrollArea(QQuickItem* parent = nullptr);

    static void StepAll(float seconds);
    // Pulls back content that has shrunk.
    static void ClampAll();

    QQuickItem* Content() const { return content; }

    // How far the content is scrolled, and how far it can be.
    qreal Offset() const;
    qreal Range() const;
    void JumpTo(qreal offset);
    void Reveal(const QQuickItem* inner);
    // How far the content would move for Reveal to bring a place, in this item's coordinates, into view.
    QPointF RevealShift(const QRectF& place) const;

    // Whether a drag in this direction is this view's to take.
    bool Takes(QPointF movement) const;
    void BeginDrag();
    void DragBy(QPointF movement);
    void EndDrag();

    Signal<> dragBegan;
    Signal<> dragged;
    Signal<> dragEnded;

Q_SIGNALS:
    void setUpChanged();

protected:
    void componentComplete() override;

private:
    qreal Along(QPointF point) const { return horizontal ? point.x() : point.y(); }
    // The offset showing the place, when the present one does not.
    std::optional<qreal> OffsetShowing(const QRectF& place) const;
    void SetOffset(qreal offset);
    void Step(float seconds);

    bool horizontal = false;
    bool bounded = true;
    QPointer<QQuickItem> content;
    bool dragging = false;
    qreal draggedThisFrame = 0;
    qreal velocity = 0;
};

}  // namespace engine
