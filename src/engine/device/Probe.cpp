#include "engine/device/Probe.h"

#include <QInputMethodEvent>
#include <QTextDocumentFragment>
#include <cmath>
#include <map>
#include <numeric>
#include <ranges>

#include "engine/quick/Convert.h"
#include "engine/quick/InputArea.h"
#include "engine/quick/Pointer.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Frame.h"
#include "engine/scene/World.h"

namespace engine::Probe {
namespace {

// A count that moves on whenever a frame passes or the finger acts: what was found at one count stays where it was
// found for as long as the count stands.
std::int64_t moment = 0;
std::int64_t momentFrame = -1;

std::int64_t Moment() {
    if (Frame::Count() != momentFrame) {
        momentFrame = Frame::Count();
        ++moment;
    }
    return moment;
}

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
    bool Scrolled() const { return !moved.empty(); }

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

// An item to touch where it lies, or where revealing it in the scroll areas around it would bring it.
struct Target {
    const QQuickItem* item;
    QPointF shift;                       // On the stage, by revealing it.
    const ScrollArea* within = nullptr;  // The innermost scroll area that would move; null when none need to.
    int scrollsMoved = 0;
};

// Where revealing an item would bring it: each scroll area around it, the innermost first, moves it on.
Target WhereRevealed(const QQuickItem* item) {
    const QQuickItem* stage = Stage::Instance().Root();
    Target target{.item = item};
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        const auto* scroll = qobject_cast<const ScrollArea*>(above);
        if (!scroll) continue;
        const QRectF place =
            item->mapRectToItem(scroll, item->boundingRect())
                .translated(scroll->mapFromItem(stage, target.shift) - scroll->mapFromItem(stage, QPointF()));
        const QPointF moved = scroll->RevealShift(place);
        if (moved.isNull()) continue;
        target.shift += scroll->mapToItem(stage, moved) - scroll->mapToItem(stage, QPointF());
        if (!target.within) target.within = scroll;
        ++target.scrollsMoved;
    }
    return target;
}

bool Holds(const ScrollArea* scroll, const TouchItem* touched) {
    return touched && (touched == scroll || scroll->isAncestorOf(touched));
}

// Points at which the targets can be touched: each one's centre, or for a backdrop whatever part of it lies free. The
// targets are tried together, one walk of the screen for each place on them. One out of view must be free twice: of
// what lies above its scroll area where it would come, and of what covers it among the content that scrolls with it.
std::vector<std::optional<QPointF>> FreePoints(const std::vector<Target>& targets) {
    constexpr QPointF spots[] = {{0.5, 0.5}, {0.5, 0.97}, {0.5, 0.03}, {0.03, 0.5}, {0.97, 0.5}};
    const QQuickItem* stage = Stage::Instance().Root();
    std::vector<std::optional<QPointF>> free(targets.size());
    std::vector<size_t> trying(targets.size());
    std::iota(trying.begin(), trying.end(), 0);
    for (const QPointF& spot : spots) {
        if (trying.empty()) break;
        std::vector<QPointF> lying;
        std::vector<QPointF> points;
        std::map<const ScrollArea*, std::vector<size_t>> byScroll;
        for (size_t at = 0; at < trying.size(); ++at) {
            const Target& target = targets[trying[at]];
            const QQuickItem* item = target.item;
            lying.push_back(item->mapToItem(stage, {spot.x() * item->width(), spot.y() * item->height()}));
            points.push_back(lying.back() + target.shift);
            if (target.within) byScroll[target.within].push_back(at);
        }
        const std::vector<TouchItem*> touched = Pointer::ItemsAt(points);
        std::vector<TouchItem*> amongContent(trying.size(), nullptr);
        for (const auto& [scroll, ats] : byScroll) {
            std::vector<QPointF> inside;
            for (const size_t at : ats) inside.push_back(lying[at]);
            const std::vector<TouchItem*> found = Pointer::ItemsAt(inside, scroll->Content());
            for (size_t each = 0; each < ats.size(); ++each) amongContent[ats[each]] = found[each];
        }
        std::vector<size_t> still;
        for (size_t at = 0; at < trying.size(); ++at) {
            const Target& target = targets[trying[at]];
            const bool served = target.within
                                    ? Holds(target.within, touched[at]) && Serves(amongContent[at], target.item)
                                    : Serves(touched[at], target.item);
            const TouchItem* landed = target.within ? amongContent[at] : touched[at];
            if (stage->contains(points[at]) && served) {
                free[trying[at]] = points[at];
            } else if (target.item->width() >= screenSize.x / 2 || target.item->isAncestorOf(landed)) {
                still.push_back(trying[at]);
            }
        }
        trying = std::move(still);
    }
    return free;
}

std::optional<QPointF> FreePoint(const QQuickItem* item) {
    return FreePoints({{.item = item}}).front();
}

bool PathEndsWith(const QQuickItem* item, const std::string& name) {
    const auto& byItem = World::Instance().byItem;
    const auto found = byItem.find(item);
    if (found == byItem.end() || !name.ends_with(found->second.Data()->name)) return false;
    return ("/" + found->second.Path()).ends_with("/" + name);
}

void SendMouse(QEvent::Type type, Vec2 worldPosition, std::optional<double> seconds = std::nullopt) {
    Stage& stage = Stage::Instance();
    const QPointF point = stage.Root()->mapToScene(WorldToStage(worldPosition));
    QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(std::llround(std::max(0.0, seconds.value_or(Frame::Time())) * 1000)));
    // The stage takes it, and Qt's own search for items that want the mouse is spared.
    event.setAccepted(false);
    QCoreApplication::sendEvent(&stage.Window(), &event);
    ++moment;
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
    // All are tried at once: those out of view where scrolling would bring them, without scrolling. The few that more
    // than one scroll area would move, a list within a list, are scrolled into view one at a time and back, since
    // what covers them would have to be asked at each level.
    std::vector<Target> targets;
    for (const QQuickItem* item : ShownItems()) {
        const auto* touch = qobject_cast<const TouchItem*>(item);
        if (touch && touch->IsControl() && touch->interactable) targets.push_back(WhereRevealed(item));
    }
    std::vector<Target> together;
    std::ranges::copy_if(targets, std::back_inserter(together),
                         [](const Target& each) { return each.scrollsMoved < 2; });
    const std::vector<std::optional<QPointF>> freeTogether = FreePoints(together);
    std::vector<Control> controls;
    for (size_t at = 0, next = 0; at < targets.size(); ++at) {
        std::optional<QPointF> point;
        if (targets[at].scrollsMoved < 2) {
            point = freeTogether[next++];
        } else {
            const Revealed revealed(targets[at].item);
            point = FreePoint(targets[at].item);
        }
        if (!point) continue;
        const Node node = NodeAround(targets[at].item);
        controls.push_back({.node = node,
                            .path = node.Path(),
                            .position = targets[at].within ? std::nullopt : std::optional(StageToWorld(*point)),
                            .seenAt = Moment()});
    }
    return controls;
}

Aim Locate(const Control& control) {
    if (control.position && control.seenAt == Moment()) return {.position = control.position};
    return Locate(control.node);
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

void Press(Vec2 worldPosition, std::optional<double> seconds) {
    SendMouse(QEvent::MouseButtonPress, worldPosition, seconds);
}

void PressAgain(Vec2 worldPosition) {
    SendMouse(QEvent::MouseButtonPress, worldPosition);
    SendMouse(QEvent::MouseButtonDblClick, worldPosition);
}

void MoveTo(Vec2 worldPosition) {
    SendMouse(QEvent::MouseMove, worldPosition);
}

void Release(Vec2 worldPosition, std::optional<double> seconds) {
    SendMouse(QEvent::MouseButtonRelease, worldPosition, seconds);
}

bool Type(const std::string& text) {
    const InputArea* field = InputArea::Focused();
    if (!field) return false;
    QInputMethodEvent event;
    event.setCommitString(ToQt(text));
    QCoreApplication::sendEvent(field->editor, &event);
    ++moment;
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
    ++moment;
    return true;
}

void CloseWindow() {
    QCloseEvent event;
    QCoreApplication::sendEvent(&Stage::Instance().Window(), &event);
    ++moment;
}

bool Screenshot(const std::string& file) {
    return Grab().save(ToQt(file), "PNG");
}

void Draw() {
    Grab();
}

}  // namespace engine::Probe
