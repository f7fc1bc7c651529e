/*
 * Runs text editing for one field at a time. A tap makes a field the edited one, its editor's
 * changes then pass a length limit and a filter, and listeners hear the result. The edited field
 * is shared by all fields and stays set until EndEditing, which leaves a still one alone.
 */
#include "engine/quick/InputArea.h"

#include <QPointer>

#include "engine/scene/Stillness.h"

namespace engine {
namespace {

QPointer<InputArea> focused;
bool resting = false;  // The field being edited gave up the focus while it stood still.

}  // namespace

InputArea* InputArea::Focused() {
    const bool editing = focused && focused->isVisible() && focused->interactable;
    return editing && !Stillness::IsStill(focused.data()) ? focused.data() : nullptr;
}

void InputArea::EndEditing() {
    if (Stillness::IsStill(focused.data())) return;
    // Cleared before the editor loses the focus and listeners are told, so that an EndEditing
    // called from there finds no field to end twice.
    InputArea* field = std::exchange(focused, nullptr);
    resting = false;
    if (!field) return;
    field->editor->setFocus(false);
    if (field->isVisible()) field->editEnded.Emit(field->text.toStdString());
}

void InputArea::KeepFocusWhereItRuns() {
    if (!focused) return;
    QQuickItem* editor = focused->editor;
    if (Stillness::IsStill(focused.data())) {
        if (editor->hasActiveFocus()) {
            editor->setFocus(false);
            resting = true;
        }
    } else if (std::exchange(resting, false) && focused->isVisible()) {
        editor->forceActiveFocus();
    }
}

void InputArea::componentComplete() {
    TouchItem::componentComplete();
    text = editor->property("text").toString();
    connect(editor, SIGNAL(textChanged()), this, SLOT(OnEdited()));
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (focused == this && !isVisible()) EndEditing();
    });
}

void InputArea::Release(bool tapped) {
    if (!tapped) return;
    focused = this;
    editor->forceActiveFocus();
    // A tap behind the text puts the cursor at its end, and one on the text selects it all.
    const bool onText = mapToItem(editor, pressedAt).x() < editor->property("contentWidth").toReal();
    editor->setProperty("cursorPosition", static_cast<int>(text.size()));
    if (onText) QMetaObject::invokeMethod(editor, "selectAll");
}

void InputArea::SetText(const QString& next, bool notify) {
    // The new text is stored before the editor gets it, so that the textChanged this causes finds
    // both equal in OnEdited and stops there.
    const bool differs = std::exchange(text, next) != next;
    editor->setProperty("text", next);
    if (differs && notify) changed.Emit(text.toStdString());
}

bool InputArea::Accepts(const QString& before, char32_t character) const {
    bool accepted = character >= U' ' || character == U'\n';
    if (accepted && filter && filterOwner.Alive())
        Shielded([&] { accepted = filter(before.toStdString(), character); });
    return accepted;
}

void InputArea::OnEdited() {
    const QString edited = editor->property("text").toString();
    if (edited == text) return;

    // What was entered lies between the unchanged head and tail.
    const QList<uint> was = text.toUcs4(), now = edited.toUcs4();
    const qsizetype shared = std::min(was.size(), now.size());
    // For "abc" edited to "abXc", head is 2 and tail 1, which leaves X as entered. The tail may
    // not overlap the head: "aa" edited to "aaa" gives 2 and 0.
    qsizetype head = 0, tail = 0;
    while (head < shared && was[head] == now[head]) ++head;
    while (head + tail < shared && was[was.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;

    QString kept;
    qsizetype length = head + tail, cursor = 0;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const bool entered = i >= head && i < now.size() - tail;
        // Old characters stay even in a text over the limit. With a limit of 3, the X above is
        // dropped and the cursor goes to 2.
        if (entered && (length >= maximumLength || !Accepts(kept, now[i]))) continue;
        length += entered;
        kept += QChar::fromUcs4(now[i]);
        if (i < now.size() - tail) cursor = kept.size();
    }
    SetText(kept, true);
    // Needed only when something was refused, and wrong once a listener to the change has set
    // another text.
    if (kept != edited && kept == text) editor->setProperty("cursorPosition", static_cast<int>(cursor));
}

}  // namespace engine
