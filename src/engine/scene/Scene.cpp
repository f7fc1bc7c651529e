/*
 * Gives game code access to the scene state that World keeps, and finds nodes by path. Load only
 * notes the name and World::EndFrame does the work, so a second request in the same frame replaces
 * the first.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Files.h"
#include "engine/scene/World.h"

namespace engine::Scene {

void Load(const std::string& name) {
    World::Instance().nextScene = name;
}

const std::string& Name() {
    return World::Instance().sceneName;
}

Lifetime Life() {
    return &World::Instance().scene;
}

Node Find(std::string_view path) {
    // Starts from the last name, of which there are few, and checks the way up.
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    for (NodeData* candidate : World::Instance().Named(path.substr(slash + 1))) {
        if (!candidate->activeInScene) continue;
        std::string_view rest = slash == path.npos ? "" : path.substr(0, slash);
        for (const NodeData* above = candidate->parent; above && !rest.empty(); above = above->parent) {
            const size_t cut = rest.rfind('/');
            if (above->name != rest.substr(cut + 1)) break;
            rest = cut == rest.npos ? "" : rest.substr(0, cut);
        }
        // For "Canvas/UI" a node UI is taken if its parent is Canvas. If a name differs or the
        // parents run out, something is left in rest and the next candidate is tried.
        if (rest.empty()) return Node(candidate);
    }
    return {};
}

bool HasTemplate(const std::string& path) {
    return path.find("..") == path.npos && Files::Exists(Files::AssetDir() + "/" + path + ".qml");
}

}  // namespace engine::Scene
