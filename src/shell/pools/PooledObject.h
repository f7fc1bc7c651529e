#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/pools/ObjectPoolSingle.h"

// What the pool knows of one object: the template it came from, how it looked when new, and whether it is in use.
// The pool adds it; templates never name it.
class PooledObject : public Component {
public:
    // Notes the looks to go back to.
    void Remember(std::string templatePath);
    // Whether it can stand in for a new copy of the template.
    bool Fits(const std::string& templatePath) const { return path.empty() || path == templatePath; }

    // The present use, which lasts from leaving the pool until closing, returning or destruction.
    Lifetime Use() const { return inUse ? Lifetime(&use) : Lifetime(); }
    void BeginUse() { inUse = true; }
    void EndUse();

    // Stops the tweens of the template's nodes and restores their scales and the root's opacity and rotation.
    void ResetLooks() const;

    void OnDestroy() override { EndUse(); }

    // The pool it was made for.
    ObjectPoolSingle homeKind = ObjectPoolSingle::None;
    bool homeIsTemp = false;

private:
    struct Part {
        Node node;
        float scale;
    };

    void RememberPart(Node part);

    std::string path;
    std::vector<Part> parts;
    float alpha = 1;
    float rotation = 0;
    Owner use;
    bool inUse = true;
};
