#pragma once

#include <QQuickItem>

namespace engine {

// An item that takes the finger, so that nothing behind it does. By itself it does no more: a Blocker.
class TouchItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Blocker)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)

public:
    using QQuickItem::QQuickItem;

    // Whether a tap can do anything here.
    virtual bool IsControl() const { return false; }
    // Whether a drag that begins here stays here, in place of moving the scroll view around it.
    virtual bool KeepsDrags() const { return false; }

    // Points are in the item's own coordinates. `tapped` is false when the finger left or a scroll took over.
    virtual void Press(QPointF) {}
    virtual void Drag(QPointF) {}
    virtual void Release(bool /*tapped*/) {}

    bool interactable = true;

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();

private:
    bool pressed = false;
};

}  // namespace engine
