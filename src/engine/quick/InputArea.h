#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/quick/TouchItem.h"

namespace engine {

// The engine's side of a text field: it gives the focus to its `editor` (a TextInput or TextEdit), filters what is
// entered there and reports it.
class InputArea : public engine::TouchItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editor MEMBER editor NOTIFY setUpChanged)
    Q_PROPERTY(int maximumLength MEMBER maximumLength NOTIFY setUpChanged)

public:
    using TouchItem::TouchItem;

    // The field being edited, if any. One that stands still beneath a hold (see Stillness) is not: it keeps its text
    // and its editing for when it runs again, and gives the keyboard's focus up meanwhile.
    static InputArea* Focused();
    static void EndEditing();
    // Once a frame: the focus leaves a field that stands still and comes back when it runs again.
    static void KeepFocusWhereItRuns();

    bool IsControl() const override { return true; }
    void Press(QPointF point) override { pressedAt = point; }
    void Release(bool tapped) override;

    void SetText(const QString& next, bool notify);

    QQuickItem* editor = nullptr;
    QString text;
    Lifetime filterOwner;
    std::function<bool(const std::string&, char32_t)> filter;
    Signal<const std::string&> changed;
    Signal<const std::string&> editEnded;

Q_SIGNALS:
    void setUpChanged();

protected:
    void componentComplete() override;

private Q_SLOTS:
    void OnEdited();

private:
    bool Accepts(const QString& before, char32_t character) const;

    int maximumLength = 200;
    QPointF pressedAt;
};

}  // namespace engine
