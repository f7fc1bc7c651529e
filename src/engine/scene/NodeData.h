#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Mirroring and shaking, which change how an item is drawn without touching its geometry.
class ExtraTransform : public QQuickTransform {
public:
    explicit ExtraTransform(QQuickItem* owner);

    void SetScale(Vec2 next);
    void SetShift(Vec2 next);
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QQuickItem* item;
    Vec2 scale{1, 1};
    Vec2 shift;
};

// What the engine knows of a node. Game code sees it only through Node.
struct NodeData {
    // The item that shows the node. The node owns it, unless a template's inner workings take it away first.
    QPointer<QQuickItem> item;
    std::string name;
    NodeData* parent = nullptr;
    std::vector<std::unique_ptr<NodeData>> children;
    std::vector<std::unique_ptr<Component>> components;

    Owner life;
    Owner storage;
    bool active = true;
    bool activeInScene = true;
    bool keptAcrossScenes = false;

    // The template it came from and its number among that template's nodes, for copying.
    std::string origin;
    int originIndex = 0;
    // The items of one template share their bindings, so the template's root item lasts as long as any of them.
    std::shared_ptr<QQuickItem> templateRoot;

    Vec2 pivot{0.5F, 0.5F};
    bool placedByCode = false;
    std::string text;  // As game code set it, markup included.
    bool hasText = false;

    ExtraTransform& Extra();
    std::unique_ptr<ExtraTransform> extra;

    ~NodeData();
};

// The item of a node as a type, or null.
template <class T = QQuickItem>
T* ItemOf(const Node& node) {
    const NodeData* data = node.Data();
    return data ? qobject_cast<T*>(data->item.data()) : nullptr;
}

// A property of a node's item; invalid when there is none.
QVariant PropertyOf(const Node& node, const char* property);
// Logs a defect when a living node's item lacks the property.
void SetPropertyOf(const Node& node, const char* property, const QVariant& value);
// Logs a defect when a living node is bound as a widget that it is not.
void CheckKind(const Node& node, bool isKind, const char* kind);

}  // namespace engine
