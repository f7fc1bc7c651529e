#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

struct NewGuideSetting;

// What the tutorial reads from a row of its table, as plain values.
namespace NewGuideSteps {

// One control to point at, with the tip shown meanwhile.
struct SubStep {
    std::string path;       // Where the control stands in the scene.
    std::string tip;        // May be empty.
    std::string direction;  // "0" to "3"; see FingerTurn.
    bool onlyTip = false;   // The tip is shown without the finger.
};

// One sub-step per focus path, in order. Missing tips are empty, missing directions "0"; extra entries are ignored.
std::deque<SubStep> SubStepsOf(const NewGuideSetting& row);

// A forced step darkens the screen and ends only when the game reports the expected action.
bool IsForced(const NewGuideSetting& row);

// The finger's turn in degrees, anticlockwise: "0" points up, "1" down, "2" left, "3" right. Anything else keeps the
// finger as it is.
std::optional<float> FingerTurn(std::string_view direction);

// The tip with its letter at `index` (counted round the tip) enlarged and whitened.
std::string PulsedTip(std::string_view tip, int index);

// The step must wait for this one-time hint to have been shown; -1 for none. An empty text reads as 0.
int AfterNPCIndex(const NewGuideSetting& row);

}  // namespace NewGuideSteps
