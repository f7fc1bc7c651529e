/*
 * Notes an object's looks when it is new, restores them at its return, and ends the lifetimes
 * handed out for a use.
 */
#include "shell/pools/PooledObject.h"

void PooledObject::Remember(std::string templatePath) {
    path = std::move(templatePath);
    alpha = node.Alpha();
    rotation = node.Rotation();
    RememberPart(node);
}

void PooledObject::RememberPart(Node part) {
    parts.push_back({part, part.Scale()});
    for (const Node child : part.Children()) {
        // A child with its own PooledObject keeps its own record, so it is left out with
        // everything below it.
        if (!child.Get<PooledObject>()) RememberPart(child);
    }
}

void PooledObject::EndUse() {
    inUse = false;
    use.RenewLifetime();
}

void PooledObject::ResetLooks() const {
    for (const auto& [part, scale] : parts) {
        // Tweens stop first, or they could change the scale again after it is restored.
        Tween::KillAll(part);
        if (part.Scale() != scale) part.SetScale(scale);
    }
    node.SetAlpha(alpha);
    node.SetRotation(rotation);
}
