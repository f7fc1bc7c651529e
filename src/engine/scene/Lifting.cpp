#include "engine/scene/Lifting.h"

#include "engine/core/Immortal.h"
#include "engine/quick/Stage.h"
#include "engine/scene/NodeData.h"

namespace engine::Lifting {
namespace {

constexpr int liftedZ = 100000;

struct Lifted {
    NodeData* node;
    std::unique_ptr<QQuickItem> placeholder;
    std::unique_ptr<QQuickItem> standIn;
};

Immortal<std::vector<Lifted>> lifted;

auto EntryOf(const NodeData& node) {
    return std::ranges::find(*lifted, &node, &Lifted::node);
}

void Follow(const Lifted& entry) {
    QQuickItem* item = entry.node->item;
    const QQuickItem* home = entry.placeholder->parentItem();
    if (!home) return;
    const QQuickItem* stage = Stage::Instance().Root();
    // One unit of the parent's x axis, seen on the stage, gives place, scale and angle together. A
    // parent at (30, 40) with scale 2 maps it to (30, 40) and (32, 40): length 2, angle 0.
    const QLineF unit(home->mapToItem(stage, {0, 0}), home->mapToItem(stage, {1, 0}));
    entry.standIn->setPosition(unit.p1());
    entry.standIn->setScale(unit.length());
    // QLineF counts angles anticlockwise, items turn clockwise.
    entry.standIn->setRotation(-unit.angle());
    entry.standIn->setSize(home->size());
    entry.standIn->setVisible(home->isVisible());

    entry.placeholder->setSize(item->size());
    entry.placeholder->setVisible(entry.node->active);
    // A positioner moves the placeholder in the item's stead, so the item takes over its position.
    if (home->inherits("QQuickBasePositioner")) item->setPosition(entry.placeholder->position());
}

}  // namespace

void Lift(NodeData& node, Layer layer) {
    // Lifting again starts from home, which keeps one entry per node and puts it last in its new
    // layer.
    Lower(node);
    Lifted entry{&node, std::make_unique<QQuickItem>(), std::make_unique<QQuickItem>()};
    entry.placeholder->setPosition(node.item->position());
    entry.placeholder->setParentItem(node.item->parentItem());
    entry.placeholder->stackAfter(node.item);
    entry.standIn->setParentItem(Stage::Instance().Root());
    // The position set in Follow is that of the parent's top left corner, so scale and rotation
    // must turn about it.
    entry.standIn->setTransformOrigin(QQuickItem::TopLeft);
    entry.standIn->setZ(liftedZ + static_cast<int>(layer));
    Follow(entry);
    node.item->setParentItem(entry.standIn.get());
    lifted->push_back(std::move(entry));
}

void Lower(NodeData& node) {
    const auto entry = EntryOf(node);
    if (entry == lifted->end()) return;
    // The item goes home before the erase, which destroys the placeholder that marks its place.
    node.item->setParentItem(entry->placeholder->parentItem());
    node.item->stackBefore(entry->placeholder.get());
    lifted->erase(entry);
}

void Follow() {
    for (const Lifted& entry : *lifted) Follow(entry);
}

QQuickItem* PlaceOf(const NodeData& node) {
    const auto entry = EntryOf(node);
    return entry == lifted->end() ? node.item.data() : entry->placeholder.get();
}

}  // namespace engine::Lifting
