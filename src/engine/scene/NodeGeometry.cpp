/*
 * Translates between the engine's coordinates, where y points up and a position is the offset of
 * the pivot from the parent's centre, and those of Qt Quick, where y points down and an item is
 * placed by its top left corner. A node stays where its template's anchors put it until the first
 * SetPosition releases them and sets placedByCode. From then on resizing keeps the pivot in place,
 * until Stretch hands the node back to anchors and clears the flag.
 */
#include <QQmlProperty>

#include "engine/quick/Convert.h"
#include "engine/quick/RasterItem.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Lifting.h"
#include "engine/scene/World.h"

// Where a node is, how large, and how it is drawn.
namespace engine {
namespace {

bool IsFinite(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

// The pivot's y counts from the bottom edge, so on an item of 200 by 100 a pivot of (0.5, 1) gives
// the point (100, 0).
QPointF PivotPoint(const NodeData& node) {
    return {node.pivot.x * node.item->width(), (1 - node.pivot.y) * node.item->height()};
}

// The centre of the parent node, in the coordinates of the item's own parent, which may be an unnamed one.
QPointF Origin(const NodeData& node) {
    const QQuickItem* holder = Lifting::PlaceOf(node)->parentItem();
    const QQuickItem* parent = node.parent ? node.parent->item.data() : holder;
    const QPointF centre(parent->width() / 2, parent->height() / 2);
    // With an unnamed holder at (10, 20) inside a parent of 100 by 100, the centre (50, 50)
    // becomes (40, 30).
    return parent == holder ? centre : holder->mapFromItem(parent, centre);
}

QObject* AnchorsOf(const QQuickItem* item) {
    return item->property("anchors").value<QObject*>();
}

void ReleaseAnchors(QQuickItem* item) {
    // Saved before the anchors go and put back afterwards, since an item without them may change
    // its place or size.
    const QRectF geometry(item->position(), item->size());
    QObject* anchors = AnchorsOf(item);
    const QMetaObject* type = anchors->metaObject();
    for (const char* name :
         {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter"}) {
        // Writing through QML drops the binding that would anchor the item again under its next parent.
        QQmlProperty(anchors, name).write({});
        type->property(type->indexOfProperty(name)).reset(anchors);
    }
    item->setPosition(geometry.topLeft());
    // A size once set is explicit and no longer follows the implicit size, so it is written only
    // if it really changed.
    if (item->size() != geometry.size()) item->setSize(geometry.size());
}

template <class Resize>
void ResizeAroundPivot(const Node& node, Resize resize) {
    QQuickItem* item = ItemOf(node);
    if (!item) return;
    const QPointF before = PivotPoint(*node.Data());
    resize(item);
    // Growing from 100 to 200 wide with a pivot of 0.5 moves the pivot point from 50 to 100, so
    // the item shifts left by 50 and the pivot stays put. An item still held by its layout is not
    // moved.
    if (node.Data()->placedByCode) item->setPosition(item->position() + before - PivotPoint(*node.Data()));
}

const char* ColourProperty(const Node& node) {
    return PropertyOf(node, "tint").isValid() ? "tint" : "color";
}

}  // namespace

Vec2 Node::Position() const {
    if (!ItemOf(*this)) return {};
    // An item 40 wide at x 80, with a pivot of 0.5 and a parent 200 wide, gives 80 + 20 - 100 = 0,
    // the middle.
    const QPointF offset = data->item->position() + PivotPoint(*data) - Origin(*data);
    return MakeVec2(offset.x(), -offset.y());
}

void Node::SetPosition(Vec2 position) const {
    if (!ItemOf(*this) || !IsFinite(position)) return;
    // Anchors would override the position set next, so they go first. The flag makes this happen
    // once, until Stretch clears it.
    if (!std::exchange(data->placedByCode, true)) ReleaseAnchors(data->item);
    data->item->setPosition(Origin(*data) + QPointF(position.x, -position.y) - PivotPoint(*data));
}

Vec2 Node::WorldPosition() const {
    const QQuickItem* item = ItemOf(*this);
    if (!item) return {};
    // Item position and pivot point add up in the parent item's coordinates, so the mapping starts
    // there and not from the item itself.
    return StageToWorld(item->parentItem()->mapToItem(Stage::Instance().Root(), item->position() + PivotPoint(*data)));
}

void Node::SetWorldPosition(Vec2 position) const {
    const QQuickItem* item = ItemOf(*this);
    if (!item) return;
    const QPointF local = item->parentItem()->mapFromItem(Stage::Instance().Root(), WorldToStage(position));
    const QPointF offset = local - Origin(*data);
    SetPosition(MakeVec2(offset.x(), -offset.y()));
}

Rect Node::WorldRect() const {
    const QQuickItem* item = ItemOf(*this);
    if (!item) return {};
    const QRectF onStage = item->mapRectToItem(Stage::Instance().Root(), {{0, 0}, item->size()});
    // Stage y points down, so the bottom left corner is the low one in the world. For a rotated
    // item this is the box around it.
    const Vec2 low = StageToWorld(onStage.bottomLeft()), high = StageToWorld(onStage.topRight());
    return {low.x, low.y, high.x, high.y};
}

void Node::SetPivot(Vec2 pivot) const {
    // The item itself does not move. Position reads differently afterwards, as it is measured to
    // the new pivot.
    if (Data()) data->pivot = pivot;
}

Vec2 Node::Size() const {
    const QQuickItem* item = ItemOf(*this);
    return item ? MakeVec2(item->width(), item->height()) : Vec2();
}

void Node::SetSize(Vec2 size) const {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Node::SetWidth(float width) const {
    if (std::isfinite(width)) ResizeAroundPivot(*this, [width](QQuickItem* item) { item->setWidth(width); });
}

void Node::SetHeight(float height) const {
    if (std::isfinite(height)) ResizeAroundPivot(*this, [height](QQuickItem* item) { item->setHeight(height); });
}

void Node::Stretch(float top, float bottom, float left, float right) const {
    QQuickItem* item = ItemOf(*this);
    if (!item) return;
    // Other anchors would conflict with the fill set below. Clearing the flag lets a later
    // SetPosition release the fill in turn.
    ReleaseAnchors(item);
    data->placedByCode = false;
    QObject* anchors = AnchorsOf(item);
    anchors->setProperty("topMargin", top);
    anchors->setProperty("bottomMargin", bottom);
    anchors->setProperty("leftMargin", left);
    anchors->setProperty("rightMargin", right);
    anchors->setProperty("fill", QVariant::fromValue(item->parentItem()));
    // One connection an item, however often it is stretched.
    QObject::disconnect(item, &QQuickItem::parentChanged, anchors, nullptr);
    // An item can only be anchored to its parent or a sibling, so the fill has to follow it to
    // each new parent, unless code has placed the node since.
    QObject::connect(item, &QQuickItem::parentChanged, anchors, [anchors, self = *this](QQuickItem* parent) {
        if (self && parent && !self.data->placedByCode) anchors->setProperty("fill", QVariant::fromValue(parent));
    });
    item->setScale(1);
}

void Node::SettleLayout() const {
    if (QQuickItem* item = ItemOf(*this)) SettleLayouts(item);
}

float Node::Scale() const {
    return Number("scale", 1);
}

void Node::SetScale(float scale) const {
    QQuickItem* item = ItemOf(*this);
    if (!item || !std::isfinite(scale)) return;
    // Compared before the new scale overwrites the old one, while the refresh waits until the new
    // one is set.
    const bool enlarged = scale > item->scale() && scale > RasterItem::passingScale;
    item->setScale(scale);
    // A uniform scale undoes any mirroring or uneven scale left from before.
    if (data->extra) data->extra->SetScale({1, 1});
    if (enlarged) RasterItem::RefreshBelow(item);
}

void Node::SetScale(Vec2 scale) const {
    if (!ItemOf(*this) || !IsFinite(scale)) return;
    const float larger = std::max(std::abs(scale.x), std::abs(scale.y));
    SetScale(larger);
    // The larger magnitude goes to the item and the remaining ratio to the extra transform: (-2,
    // 1) becomes a scale of 2 with (-1, 0.5). It must follow the uniform SetScale, which resets
    // the ratio. A scale of zero skips the division.
    if (larger > 0) data->Extra().SetScale(scale * (1 / larger));
}

float Node::Rotation() const {
    // Qt turns clockwise for positive degrees and the engine the other way, so reading and writing
    // both flip the sign.
    return -Number("rotation");
}

void Node::SetRotation(float degrees) const {
    SetNumber("rotation", -degrees);
}

float Node::Alpha() const {
    return Number("opacity", 1);
}

void Node::SetAlpha(float alpha) const {
    SetNumber("opacity", alpha);
}

Color Node::GetColor() const {
    return FromQt(PropertyOf(*this, ColourProperty(*this)).value<QColor>());
}

void Node::SetColor(Color color) const {
    SetPropertyOf(*this, ColourProperty(*this), ToQt(color));
}

}  // namespace engine
