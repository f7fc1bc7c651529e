#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace RoleData {
class FiveYearSummaryData;
}

// How five years of writing are scored: up to three stars each for the title, the best prize-winning site and the
// home, 3 to 9 in all. Five or more on the first difficulty unlock the second.
namespace SummaryRules {

inline constexpr int kLotteryTicketId = 10083;  // One a star.
inline constexpr int kTopHouseLevel = 9;
inline constexpr int kUnlockAbove = 4;
inline constexpr int kUnlockedDifficulty = 1;
inline constexpr const char* kSaveReason = "五年总结后";

// The two highest of `titleRows` titles give 3 stars, the one below them 2.
int TitleStars(int titleIndex, int titleRows);
// A first prize on a site above level 5 gives 3, on level 5 2.
int SiteStars(int firstPrizedLevel);
// Owning a top house gives 3 wherever the writer lives; renting one 2.
int HouseStars(bool ownsTopHouse, bool livesInTopHouse);
// What the owned houses are worth at this difficulty's prices, each cut to a whole number.
std::uint64_t HouseValue(std::span<const std::int64_t> fullPrices, float priceFactor);

bool Unlocks(int totalStars);
std::string StarCountText(int totalStars);

// Each part is worked out into the record, which then only shows. They read the running game.
void EvaluateRole(RoleData::FiveYearSummaryData& summary);
void EvaluateBooks(RoleData::FiveYearSummaryData& summary);
void EvaluateHouse(RoleData::FiveYearSummaryData& summary);

}  // namespace SummaryRules
