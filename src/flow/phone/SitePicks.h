#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/manager/RankRows.h"

struct RecruitWriterSetting;

// The choices behind a site's page on the phone, free of widgets.
namespace SitePicks {

// The player's own book is pushed in 50 of 101 draws; otherwise one of the top ten is drawn.
inline constexpr int kRoleDrawBound = 101;
inline constexpr int kRoleDrawHits = 50;
inline constexpr int kTopDrawn = 10;

// One recommendation for the carousel from a ranking, by a writer outside `excluded`. The player's book goes first
// with its chance; else an entry of the top ten is drawn among those that qualify, and when none does, the list's
// first entry stands. An empty list gives none.
std::optional<MoonCardRangeData> Pick(std::vector<MoonCardRangeData> list, const std::set<std::string>& excluded);
std::optional<NewBookRankSingleData> Pick(std::vector<NewBookRankSingleData> list,
                                          const std::set<std::string>& excluded);

// One section of a site's recruitment page: its title and, joined by "|", its entries' icons, titles and texts.
struct RecruitSection {
    std::string title;
    std::string icons;
    std::string smallTitles;
    std::string contents;
};
// The sections of a site's row, in title order; none without a row. A missing group is empty.
std::vector<RecruitSection> RecruitSections(const RecruitWriterSetting* row);

}  // namespace SitePicks
