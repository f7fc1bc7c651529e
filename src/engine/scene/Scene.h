#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// The scene on screen: the template assets/Scenes/<name>.qml, plus whatever stands at the top level.
namespace engine::Scene {

// At the end of this frame, destroys every node that is not kept across scenes and builds the named scene.
void Load(const std::string& name);
const std::string& Name();
// Ends when the present scene is unloaded: an owner for callbacks that must not reach into the next one.
Lifetime Life();

// An active node by path, whose first name may stand at any depth: "Event2", "Canvas/UI". None when there is none.
Node Find(std::string_view path);

// Whether a template is packaged.
bool HasTemplate(const std::string& path);

}  // namespace engine::Scene
