/*
 * Keeps a table of picture pages, filled by static initialisers, and runs the chosen ones in name
 * order, each in a child process. Write sets the shared file prefix before the fork, so the child
 * inherits it and Shot needs only a short name.
 */
#include "playtest/Gallery.h"

#include <map>

#include "engine/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "playtest/Player.h"
#include "playtest/Process.h"

namespace Gallery {
namespace {

std::string filePrefix;

// Local static, so the map exists by the first registration, whatever order source files are
// initialised in.
std::map<std::string, void (*)()>& Pages() {
    static std::map<std::string, void (*)()> pages;
    return pages;
}

}  // namespace

// False when the name is already taken; the earlier page then stays.
bool Register(const char* name, void (*page)()) {
    return Pages().emplace(name, page).second;
}

void Shot(const std::string& name) {
    Player::Shot(filePrefix + name + ".png");
}

int Write(const std::string& folder, const std::string& only) {
    int failures = 0;
    for (const auto& [name, page] : Pages()) {
        // An empty `only` is found in every name, so it runs all pages.
        if (name.find(only) == name.npos) continue;
        const engine::TemporaryFolder data;
        Files::SetDataDir(data.Path());
        filePrefix = folder + "/" + name + "-";
        if (!Process::RunApart(page, filePrefix + "failure.png")) {
            fmt::print(stderr, "gallery page {} failed\n", name);
            ++failures;
        }
    }
    return failures;
}

}  // namespace Gallery
