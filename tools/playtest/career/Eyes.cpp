#include "playtest/career/Eyes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/util/Utf8.h"

namespace Probe = engine::Probe;

namespace Eyes {
namespace {

// The drafting panel only floats idea words over the main screen.
constexpr const char* mainScreenLayers[] = {"UI", "Scenery", "UploadingShow", "DagaoEffectPanel"};
// Layers that hold windows rather than being one.
constexpr const char* layers[] = {"Sence_1",      "Canvas", "TopCanvas",         "Panel",   "Tips",
                                  "TopPanel",     "UI2",    "UploadingPosition", "GMPanel", "Event2",
                                  "EventManerge", "Events", "EventandTongzhi"};
constexpr std::string_view cloneMark = "(Clone)";

bool IsLayer(const std::string& part) {
    return std::ranges::find(layers, part) != std::end(layers);
}

// The window a control belongs to, named without its pool mark: the first name on its path below the layers.
std::string WindowOf(const std::string& path) {
    for (std::string part : Utf8::Split(path, '/')) {
        if (IsLayer(part)) continue;
        if (part.ends_with(cloneMark)) part.resize(part.size() - cloneMark.size());
        return part;
    }
    return path;
}

bool OnMain(const std::string& window) {
    return std::ranges::find(mainScreenLayers, window) != std::end(mainScreenLayers);
}

}  // namespace

Screen Look() {
    Screen screen{.controls = Probe::Controls()};
    for (auto control = screen.controls.rbegin(); control != screen.controls.rend(); ++control) {
        const std::string window = WindowOf(control->path);
        if (OnMain(window)) continue;
        screen.dialog = window;
        break;
    }
    return screen;
}

std::string NameOf(const Probe::Control& control) {
    return control.node.Name();
}

std::string ToneOf(const Probe::Control& control) {
    return control.node.String("shownTone");
}

std::string WindowOfControl(const Probe::Control& control) {
    return WindowOf(control.path);
}

}  // namespace Eyes
