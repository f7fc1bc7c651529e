/*
 * Copies a live node by building its template afresh, or an empty node where it has none, and then
 * walking original and twin side by side. Match carries over a fixed list of item properties along
 * with text, pivot, name and active state, and pairs children by their number in the template.
 * Components are created last, once the whole tree has its final state.
 */
#include "engine/scene/World.h"

// Copying a live node: its template is built again, the twin cut out, and brought to the same state.
namespace engine {
namespace {

constexpr const char* copiedProperties[] = {
    "x",      "y",    "width", "height", "scale", "rotation", "opacity", "text",  "font",        "color",
    "source", "tint", "grey",  "mirror", "fill",  "selected", "checked", "value", "interactable"};

NodeData* BuildTwin(const NodeData& model, NodeData& parent) {
    World& world = World::Instance();
    if (model.origin.empty()) return &world.BuildEmpty(model.name, parent);
    NodeData* whole = world.Build(model.origin, model.originIndex == 0 ? parent : world.Top());
    if (!whole || model.originIndex == 0) return whole;

    // AddNode numbers a template's nodes in the order in which Subtree lists them, parents first,
    // so the number is also the index: number 3 is the fourth node listed.
    NodeData* twin = Subtree(*whole).at(model.originIndex).Data();
    Node(twin).SetPosition(Node(twin).Position());  // Its anchors point at items that are about to go.
    world.Reparent(*twin, parent);
    world.Destroy(*whole);
    return twin;
}

void Match(NodeData& twin, const NodeData& model) {
    World& world = World::Instance();
    for (const char* name : copiedProperties) {
        const QVariant value = model.item->property(name);
        if (value.isValid() && value != twin.item->property(name)) twin.item->setProperty(name, value);
    }
    twin.text = model.text;
    twin.hasText = model.hasText;
    twin.pivot = model.pivot;
    world.Rename(twin, model.name);
    world.SetActive(twin, model.active);

    std::vector<Node> unmatched = Node(&twin).Children();
    int index = 0;
    for (const auto& child : model.children) {
        const auto found = std::ranges::find_if(unmatched, [&](const Node& candidate) {
            // A number means something only within one build. A child added later from another
            // template might also have number 2, so it is built anew instead of being paired.
            return child->templateRoot == model.templateRoot && candidate.Data()->originIndex == child->originIndex;
        });
        NodeData* counterpart = found == unmatched.end() ? BuildTwin(*child, twin) : found->Data();
        if (found != unmatched.end()) unmatched.erase(found);
        if (!counterpart) continue;
        Match(*counterpart, *child);
        Node(counterpart).SetSiblingIndex(index++);
    }
    // These came with the template, but the original no longer has them here.
    for (const Node& leftover : unmatched) leftover.Destroy();
}

}  // namespace

Node Node::Copy(Node parent) const {
    if (!*this || parent.IsInside(*this)) return {};
    World& world = World::Instance();
    const Node twin(BuildTwin(*data, world.ParentFor(parent)));
    if (!twin) return {};
    Match(*twin.data, *data);
    twin.SetName(Name() + "(Clone)");
    world.components.CreateBelow(*twin.data);
    return twin;
}

}  // namespace engine
