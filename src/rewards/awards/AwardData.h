#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/util/GameEnums.h"

namespace engine {
class Node;
}

// One reward or cost: so many of an item, or of a role property. Item 10001 is money.
struct AwardData {
    AwardData() = default;
    AwardData(AwardType type, int id, std::uint64_t count, bool additional = false)
        : awardType(type), awardId(id), awardCount(count), isAdditional(additional) {}

    // Reads a table's reward text: "kind|id|count" groups joined by "$". A group of another length is skipped, so "0"
    // is no reward; a field that is no integer is logged and spoils the whole text.
    static std::optional<std::vector<AwardData>> Parse(std::string_view text);

    // Adds a pooled cell to the grid for each reward whose count is not 0; and returns the grid's cells to the pool.
    static void ShowAwardView(const std::vector<AwardData>& awards, engine::Node grid, float scale = 1);
    static void ClearAwardView(engine::Node grid);

    // Opens the tooltip that says what it is, at a node.
    void ShowTips(engine::Node at) const;

    AwardType awardType = AwardType::None;
    int awardId = 0;
    std::uint64_t awardCount = 0;
    int taskId = 0;             // The task that gives it, if one does.
    std::string iconName;       // An activity picture to show instead of its own icon.
    bool isAdditional = false;  // Marked as a bonus.
    std::string timeStr;        // The date and the message of the red packet it came from.
    std::string awardMessage;
};
