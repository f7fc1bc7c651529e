#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;
struct NodeData;

// A weak handle to a named item of the scene. It is cheap to copy and safe to keep: once the item is gone it tests
// false, its setters do nothing and its getters answer defaults. Only items with an objectName are nodes; unnamed
// items in between count neither in paths nor as children.
class Node {
public:
    Node() : data(nullptr) {}

    // A new empty node; without a parent it stands on top of the scene and goes with it.
    static Node Create(const std::string& name, Node parent = {});
    // A new copy of the template assets/<path>.qml, named "<file name>(Clone)", with its components created.
    // A missing template logs a defect and gives no node.
    static Node Instantiate(const std::string& path, Node parent = {});
    // A copy of this live node, with its present texts, pictures and children, and fresh components. It builds the
    // node's whole template again, so a row that is copied often is better off as a template of its own.
    Node Copy(Node parent = {}) const;

    // Takes the node and all below it out of the scene at once; their callbacks die and their components hear
    // OnDestroy. The memory goes at the end of the frame, so widgets and components can be read until then.
    void Destroy() const;
    void DestroyChildren() const;
    // Moves the node to the top level, where scene loads leave it alone.
    void KeepAcrossScenes() const;

    explicit operator bool() const;
    operator Lifetime() const { return life; }
    friend bool operator==(const Node& a, const Node& b) { return a.life == b.life; }

    // Names and paths ("A/B/C").
    std::string Name() const;
    void SetName(const std::string& name) const;
    std::string Path() const;
    // The node at a path below this one, active or not; none when there is no such node.
    Node Find(std::string_view path) const;
    // The nearest node at any depth below this one where the path resolves. A miss is logged as a defect.
    Node Require(std::string_view path) const;
    // The same for a node that may be absent.
    Node Search(std::string_view path) const;

    // The tree. Later siblings are drawn on top, and come later in a Row, Column or Grid.
    Node Parent() const;
    std::vector<Node> Children() const;
    int ChildCount() const;
    Node Child(int index) const;
    bool IsInside(Node ancestor) const;  // True for the node itself too.
    // Appends the node to a parent (none: the top level), keeping its local layout.
    void SetParent(Node parent) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void MoveToFront() const;

    // An inactive node and all below it are hidden, take no taps and no steps, and their routines stop.
    // `visible: false` in a template starts a node inactive.
    void SetActive(bool active) const;
    bool IsActive() const;
    bool IsActiveInScene() const;

    // Where the node's pivot (its centre, unless set) lies from its parent's centre, y up.
    // Setting a position releases the node from its anchors.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    // The same from the centre of the screen.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position) const;
    Rect WorldRect() const;
    // The pivot as fractions of the size: (0, 0) is the bottom left corner. The node itself does not move.
    void SetPivot(Vec2 pivot) const;

    // A node placed by code grows around its pivot; any other as its template lays it out.
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    // Fills the parent from now on, less the insets.
    void Stretch(float top = 0, float bottom = 0, float left = 0, float right = 0) const;
    // Rows, columns and grids settle lazily; this settles those below the node now, for measuring.
    void SettleLayout() const;

    // Scale and rotation (degrees, anticlockwise) turn about the item's transformOrigin, by default its centre.
    float Scale() const;
    void SetScale(float scale) const;
    void SetScale(Vec2 scale) const;
    float Rotation() const;
    void SetRotation(float degrees) const;

    // Opacity, 0 to 1; the children inherit it.
    float Alpha() const;
    void SetAlpha(float alpha) const;
    // A label's or box's colour, or a picture's tint.
    Color GetColor() const;
    void SetColor(Color color) const;

    // Draws the node, and lets it take taps, above everything that is not lifted until Lower, in its layer of the list
    // in Layer.h. Its place in the tree and on the screen stay as they are.
    void Lift(Layer layer) const;
    void Lower() const;

    // Properties of the template's item: tuning values to read, and looks to switch (`selected`, `value`, `tone`).
    // Setting one that the item lacks is a defect.
    float Number(const char* property, float fallback = 0) const;
    bool Flag(const char* property, bool fallback = false) const;
    std::string String(const char* property) const;
    void SetNumber(const char* property, double value) const;
    void SetFlag(const char* property, bool value) const;
    void SetString(const char* property, const std::string& value) const;

    // Components: the first of a type on this node, at or below it, at or above it; null when there is none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(Reach::Self, IsA<T>));
    }
    template <class T>
    T* GetInChildren() const {
        return static_cast<T*>(FindComponent(Reach::Children, IsA<T>));
    }
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(FindComponent(Reach::Parents, IsA<T>));
    }
    template <class T>
    T* Add() const {
        return static_cast<T*>(AddComponent([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }
    template <class T>
    T* GetOrAdd() const {
        T* existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // For the engine's own use: null once the node's memory is gone.
    explicit Node(NodeData* data);
    NodeData* Data() const { return storage.Alive() ? data : nullptr; }

private:
    enum class Reach { Self, Children, Parents };

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    Component* FindComponent(Reach reach, bool (*matches)(Component*)) const;
    Component* AddComponent(std::unique_ptr<Component> (*make)()) const;

    NodeData* data;
    Lifetime life;
    Lifetime storage;
};

}  // namespace engine
