#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Probe.h"

// What the career bot sees on screen, and what it would tap there.
namespace Eyes {

struct Screen {
    std::vector<engine::Probe::Control> controls;  // All that a tap can reach, back to front.
    std::string dialog;                            // The frontmost window's name, empty on the bare main screen.
};
Screen Look();

// The end of a control's path, its last name.
std::string NameOf(const engine::Probe::Control& control);
// "gold", "teal" or "grey" for a kit button; empty for anything else.
std::string ToneOf(const engine::Probe::Control& control);

std::optional<engine::Probe::Control> Find(const std::vector<engine::Probe::Control>& controls, std::string_view name);

// What the writer went to the activity window for.
// `task`: a newcomer's task has opened the activity window on its own tab.
enum class Errand { none, inspiration, money, study, letters, shop, task };

struct Plan {
    bool careful = true;
    bool videosLeft = false;
    std::function<size_t(size_t)> dice;
    bool finishBook = false;
    Errand errand = Errand::none;  // The running serial has had its day.
    int tapsHere = 0;
    const std::set<std::string>* refused = nullptr;  // Paths of video buttons that showed no video today.
    std::int64_t spendable = 0;                      // Money for lessons and the shop, what is kept back aside.
    bool outingFirst = false;  // Short of inspiration, the writer would rather go out than write a thin chapter.
};

struct Choice {
    std::optional<engine::Probe::Control> control;
    bool isVideo = false;
};

Choice InDialog(const Screen& screen, const Plan& plan);
// A way out of the window other than the control at `refusedPath`, else any other control.
Choice LeaveDialog(const Screen& screen, const Plan& plan, const std::string& refusedPath);
// What a lesson in the skill costs now, 0 once the skill is at its cap.
std::int64_t LessonPrice(size_t skill);
// The price of the cheapest lesson still to be had, none when every skill is at its cap.
std::optional<std::int64_t> CheapestLesson();
// The energy at which a writer who stopped for tiredness takes up the pen again.
int EnergyToWriteOn(bool careful);
// Nothing when the best is to let time pass.
Choice OnMainScreen(const Screen& screen, const Plan& plan);

}  // namespace Eyes
