/*
 * Turns the rows of the ranking table into one sorted group for each date. GroupByDate parses a
 * row's date, collects the entries in a map, whose key order puts the earliest date first, and
 * then sorts each group by tickets.
 */
#include "devtools/race/RankAnimData.h"

#include <chrono>
#include <map>

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"

namespace {

// "yyyy/MM/dd"
std::optional<DateTime> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    const auto field = [text](size_t from, size_t length) { return CommonUtil::ToInt32(text.substr(from, length)); };
    const DateTime date{field(0, 4), field(5, 2), field(8, 2)};
    // The calendar check turns down dates that have the right shape but do not exist, such as
    // 2023/02/30.
    const bool real = date.year > 0 && (std::chrono::year(date.year) / date.month / date.day).ok();
    return real ? std::optional(date) : std::nullopt;
}

// Sorts by swapping, most tickets first. Ties may change places: A 5, B 5, C 7 becomes C, B, A.
void SortRank(std::vector<RankAnimData>& group) {
    for (size_t i = 0; i < group.size(); ++i) {
        for (size_t j = i + 1; j < group.size(); ++j) {
            if (group[i].num < group[j].num) std::swap(group[i], group[j]);
        }
    }
}

}  // namespace

std::vector<std::vector<RankAnimData>> RankAnimData::GroupByDate(std::span<const LanmereMoonCardRankSetting> rows) {
    std::map<DateTime, std::vector<RankAnimData>> byDate;
    for (const LanmereMoonCardRankSetting& row : rows) {
        const auto date = ParseDate(row.time);
        // The colour depends on the name alone, so a book keeps it on every date. A first
        // character with code 65 gives colour 5; an empty name has no character to read and gets
        // 0.
        const int color = row.name.empty() ? 0 : CommonUtil::CharCodeAt0(row.name) % colorCount;
        if (date) byDate[*date].push_back({row.name, CommonUtil::ToInt32(row.num), *date, color});
    }
    std::vector<std::vector<RankAnimData>> groups;
    for (auto& [date, group] : byDate) SortRank(groups.emplace_back(std::move(group)));
    return groups;
}
