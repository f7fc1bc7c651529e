/*
 * Holds the parts of a node's data that need code: the extra scale and shift used while drawing,
 * the order of its teardown, and access to item properties by name that does nothing for a node
 * without an item.
 */
#include "engine/scene/NodeData.h"

#include <QMatrix4x4>

#include "engine/core/Log.h"
#include "engine/quick/CoverItem.h"

namespace engine {

ExtraTransform::ExtraTransform(QQuickItem* owner) : item(owner) {
    appendToItem(owner);
}

void ExtraTransform::SetScale(Vec2 next) {
    scale = next;
    update();
}

void ExtraTransform::SetShift(Vec2 next) {
    shift = next;
    update();
}

void ExtraTransform::applyTo(QMatrix4x4* matrix) const {
    const QVector3D origin(item->transformOriginPoint());
    // Scales about the transform origin by moving it to zero and back. With the origin at x 50 and
    // a scale of -1, a point at x 10 lands at 90. The shift's y is negated because Qt's y axis
    // points down.
    matrix->translate(origin + QVector3D(shift.x, -shift.y, 0));
    matrix->scale(scale.x, scale.y);
    matrix->translate(-origin);
}

ExtraTransform& NodeData::Extra() {
    if (!extra) extra = std::make_unique<ExtraTransform>(item);
    return *extra;
}

NodeData::~NodeData() {
    // Components go before the children, so their destructors run while the nodes below still
    // exist.
    components.clear();
    children.clear();
    extra.reset();
    // An item that its template still needs for bindings stays, hidden, until the whole template goes.
    if (item && templateRoot.use_count() > 1) CoverItem::SetVisible(item, false);
}

QVariant PropertyOf(const Node& node, const char* property) {
    const QQuickItem* item = ItemOf(node);
    return item ? item->property(property) : QVariant();
}

void SetPropertyOf(const Node& node, const char* property, const QVariant& value) {
    QQuickItem* item = ItemOf(node);
    if (!item) return;
    const QMetaObject* type = item->metaObject();
    // An unknown name gives index -1 and an invalid property, whose write fails. Unlike
    // setProperty, this never adds a dynamic property.
    if (!type->property(type->indexOfProperty(property)).write(item, value)) {
        Log::Defect("{} has no property {}", node.Path(), property);
    }
}

void CheckKind(const Node& node, bool isKind, const char* kind) {
    if (node && !isKind) Log::Defect("{} is not {}", node.Path(), kind);
}

}  // namespace engine
