/*
 * Turns the text fields of a tutorial row into plain values, keeping no state of its own.
 * SubStepsOf matches four bar-separated lists by position, with the focus paths deciding how many
 * sub-steps there are. PulsedTip builds one frame of the tip's animation, and its caller makes the
 * letters pulse in turn by passing a rising index.
 */
#include "flow/tutorial/NewGuideSteps.h"

#include <vector>

#include "config/rows/RewardRows.h"
#include "engine/Engine.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace NewGuideSteps {
namespace {

constexpr std::string_view listSeparator = "|";
constexpr std::string_view notForced = "0";
constexpr std::string_view onlyTipFlag = "1";
constexpr std::string_view pulseHead = "<size=32><color=#FFFFFF>";
constexpr std::string_view pulseTail = "</color></size>";

std::vector<std::string> ListOf(std::string_view text) {
    // Empty text means no entries, so a row without focus paths has no sub-steps.
    if (text.empty()) return {};
    return Utf8::Split(text, listSeparator);
}

std::string EntryOr(const std::vector<std::string>& list, std::size_t index, const char* fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

std::deque<SubStep> SubStepsOf(const NewGuideSetting& row) {
    const std::vector<std::string> paths = ListOf(row.focusbtnPath);
    const std::vector<std::string> tips = ListOf(row.GuideTips);
    const std::vector<std::string> directions = ListOf(row.FingerDirection);
    const std::vector<std::string> onlyTips = ListOf(row.onlyTips);
    std::deque<SubStep> steps;
    // Paths "A|B", tips "Hi" and directions "1|2|3" give A with "Hi" and "1", then B with an empty
    // tip and "2"; the "3" is dropped.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        steps.push_back({.path = paths[i],
                         .tip = EntryOr(tips, i, ""),
                         .direction = EntryOr(directions, i, "0"),
                         .onlyTip = EntryOr(onlyTips, i, "0") == onlyTipFlag});
    }
    return steps;
}

bool IsForced(const NewGuideSetting& row) {
    // Any text but "0" forces the player, an empty one included.
    return row.forceLocate != notForced;
}

std::optional<float> FingerTurn(std::string_view direction) {
    if (direction == "0") return 0.0F;
    if (direction == "1") return 180.0F;
    if (direction == "2") return 90.0F;
    if (direction == "3") return 270.0F;
    return std::nullopt;
}

std::string PulsedTip(std::string_view tip, int index) {
    const std::vector<std::string> letters = Utf8::Characters(tip);
    if (letters.empty()) return "";
    // Index 7 on a tip of five letters picks letter 2, so the caller can count up without
    // wrapping. The index must not be negative, and the check for an empty tip above keeps this
    // from dividing by zero.
    const std::size_t pulsed = static_cast<std::size_t>(index) % letters.size();
    std::string shown;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Escaped letter by letter, before the tags go round it, so the tip's own characters are
        // not read as markup while the pulse tags are.
        const std::string letter = Text::Escape(letters[i]);
        if (i == pulsed) {
            shown.append(pulseHead).append(letter).append(pulseTail);
        } else {
            shown.append(letter);
        }
    }
    return shown;
}

int AfterNPCIndex(const NewGuideSetting& row) {
    return CommonUtil::ToInt32(row.AfterNPCIndex);
}

}  // namespace NewGuideSteps
