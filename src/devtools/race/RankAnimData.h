#pragma once

#include <span>
#include <string>
#include <vector>

#include "shell/util/DateTime.h"

struct LanmereMoonCardRankSetting;

// One book's month tickets on one date of the ranking race.
struct RankAnimData {
    static constexpr int colorCount = 10;

    // The rows grouped by date, earliest first, each group by tickets, most first. A row with a bad date is left out.
    static std::vector<std::vector<RankAnimData>> GroupByDate(std::span<const LanmereMoonCardRankSetting> rows);

    std::string name;
    int num = 0;
    DateTime dateTime;
    int colorIndex = 0;
};
