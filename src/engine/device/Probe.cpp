#include "engine/device/Probe.h"

#include <QInputMethodEvent>
#include <QTextDocumentFragment>
#include <ranges>

#include "engine/quick/Convert.h"
#include "engine/quick/InputArea.h"
#include "engine/quick/Pointer.h"
#include "engine/quick/Stage.h"
#include "engine/scene/World.h"

namespace engine::Probe {
namespace {

// What is drawn, back to front. Buttons count even when transparent, since they still take taps.
void CollectShown(QQuickItem* item, std::vector<QQuickItem*>& shown) {
    if (!item->isVisible() || item->scale() == 0) return;
    shown.push_back(item);
    for (QQuickItem* child : ChildrenBackToFront(item)) CollectShown(child, shown);
}

std::vector<QQuickItem*> ShownItems() {
    std::vector<QQuickItem*> shown;
    Stage::Instance().Settle();
    CollectShown(Stage::Instance().Root(), shown);
    return shown;
}

std::string TextOf(const QQuickItem* item) {
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) {
        return {};
    }
    for (const QQuickItem* each = item; each; each = each->parentItem()) {
        if (each->opacity() == 0) return {};
    }
    const QString text = item->property("text").toString();
    return (item->property("rich").toBool() ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).toStdString();
}

// Scrolls an item into view, and back again at the end of the scope unless kept.
class Revealed {
public:
    explicit Revealed(const QQuickItem* item) {
        for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
            auto* scroll = qobject_cast<ScrollArea*>(above);
            if (!scroll) continue;
            const qreal before = scroll->Offset();
            scroll->Reveal(item);
            if (scroll->Offset() != before) moved.emplace_back(scroll, before);
        }
    }
    ~Revealed() {
        for (const auto& [scroll, offset] : moved) scroll->JumpTo(offset);
    }
    void Keep() { moved.clear(); }

private:
    std::vector<std::pair<ScrollArea*, qreal>> moved;
};

// Whether a finger meant for `item` does its job when it lands on `touched`.
bool Serves(const TouchItem* touched, const QQuickItem* item) {
    if (qobject_cast<const TouchItem*>(item) && !qobject_cast<const ScrollArea*>(item)) return touched == item;
    if (!touched) return true;
    if (touched == item || touched->isAncestorOf(item) || item->isAncestorOf(touched)) return true;
    // A label may lie over a button that is not its parent.
    const QQuickItem* holder = item->parentItem();
    return touched->IsControl() && holder && touched->parentItem() == holder;
}

// A point at which the item can be touched: its centre, or for a backdrop whatever part of it lies free.
std::optional<QPointF> FreePoint(const QQuickItem* item) {
    constexpr QPointF spots[] = {{0.5, 0.5}, {0.5, 0.97}, {0.5, 0.03}, {0.03, 0.5}, {0.97, 0.5}};
    const QQuickItem* stage = Stage::Instance().Root();
    for (const QPointF& spot : spots) {
        const QPointF point = item->mapToItem(stage, {spot.x() * item->width(), spot.y() * item->height()});
        const TouchItem* touched = Pointer::ItemAt(point);
        if (stage->contains(point) && Serves(touched, item)) return point;
        if (item->width() < screenSize.x / 2 && !item->isAncestorOf(touched)) break;
    }
    return std::nullopt;
}

bool PathEndsWith(const QQuickItem* item, const std::string& name) {
    const auto& byItem = World::Instance().byItem;
    const auto found = byItem.find(item);
    if (found == byItem.end() || !name.ends_with(found->second.Data()->name)) return false;
    return ("/" + found->second.Path()).ends_with("/" + name);
}

void SendMouse(QEvent::Type type, Vec2 worldPosition) {
    Stage& stage = Stage::Instance();
    const QPointF point = stage.Root()->mapToScene(WorldToStage(worldPosition));
    QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage.Window(), &event);
}

QImage Grab() {
    Stage::Instance().Settle();
    Stage::Instance().Present();
    return Stage::Instance().Window().grabWindow();
}

}  // namespace

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const QQuickItem* item : ShownItems()) {
        if (std::string text = TextOf(item); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<Control> Controls() {
    std::vector<Control> controls;
    for (const QQuickItem* item : ShownItems()) {
        const auto* touch = qobject_cast<const TouchItem*>(item);
        if (!touch || !touch->IsControl() || !touch->interactable) continue;
        const Revealed revealed(item);
        const Node node = NodeAround(item);
        if (FreePoint(item)) controls.push_back({node, node.Path()});
    }
    return controls;
}

Aim Locate(Node node) {
    if (!node.IsActiveInScene()) return {.problem = "it is not on screen"};
    Stage::Instance().Settle();
    Revealed revealed(ItemOf(node));
    const auto point = FreePoint(ItemOf(node));
    if (!point) return {.problem = node.Path() + " is covered or off screen"};
    revealed.Keep();
    return {.position = StageToWorld(*point)};
}

Aim Locate(const std::string& name) {
    const std::vector<QQuickItem*> shown = ShownItems();
    const std::function<bool(const QQuickItem*)> ways[] = {
        [&](const QQuickItem* item) { return PathEndsWith(item, name); },
        [&](const QQuickItem* item) { return TextOf(item) == name; },
        [&](const QQuickItem* item) { return TextOf(item).find(name) != std::string::npos; },
    };
    Aim aim{.problem = "nothing on screen is called so"};
    for (const auto& matches : ways) {
        for (const QQuickItem* item : shown | std::views::reverse | std::views::filter(matches)) {
            Revealed revealed(item);
            if (const auto point = FreePoint(item)) {
                revealed.Keep();
                return {.position = StageToWorld(*point)};
            }
            const QPointF centre = item->mapToItem(Stage::Instance().Root(), item->boundingRect().center());
            aim.problem = "it is off screen or covered by " + NodeAround(Pointer::ItemAt(centre)).Path();
        }
    }
    return aim;
}

void Press(Vec2 worldPosition) {
    SendMouse(QEvent::MouseButtonPress, worldPosition);
}

void MoveTo(Vec2 worldPosition) {
    SendMouse(QEvent::MouseMove, worldPosition);
}

void Release(Vec2 worldPosition) {
    SendMouse(QEvent::MouseButtonRelease, worldPosition);
}

bool Type(const std::string& text) {
    const InputArea* field = InputArea::Focused();
    if (!field) return false;
    QInputMethodEvent event;
    event.setCommitString(ToQt(text));
    QCoreApplication::sendEvent(field->editor, &event);
    return true;
}

bool Key(const std::string& name) {
    static const std::map<std::string, QKeyCombination> keys = {{"escape", Qt::Key_Escape},
                                                                {"return", Qt::Key_Return},
                                                                {"backspace", Qt::Key_Backspace},
                                                                {"select-all", Qt::ControlModifier | Qt::Key_A}};
    const bool letter = name.size() == 1 && name[0] >= 'a' && name[0] <= 'z';
    if (!letter && !keys.contains(name)) return false;
    const QKeyCombination key = letter ? static_cast<Qt::Key>(Qt::Key_A + name[0] - 'a') : keys.at(name);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key.key(), key.keyboardModifiers());
        QCoreApplication::sendEvent(&Stage::Instance().Window(), &event);
    }
    return true;
}

bool Screenshot(const std::string& file) {
    return Grab().save(ToQt(file), "PNG");
}

void Draw() {
    Grab();
}

}  // namespace engine::Probe
