/*
 * Builds the card's lines from raw numbers or stored text, with a fallback for a book off the
 * list.
 */
#include "flow/info/BookIntroTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"

namespace BookIntroTexts {

namespace {

constexpr double kDaysPerRun = 10;  // The run falls by a tenth a day.
constexpr float kBaseShare = 5;

}  // namespace

std::string SerialRank(double rank) {
    // Exactly 20 is still listed; 20.5 is not.
    if (rank > kLastListedPlace) return fmt::format("书榜：{}", kUnlisted);
    return fmt::format("书榜：NO.{}", Arithmetic::Truncate(rank));
}

std::string FinishedRank(const std::string& storedRank) {
    if (storedRank.empty() || storedRank == kUnlisted) return fmt::format("书榜：{}", kUnlisted);
    return fmt::format("书榜：NO.{}", storedRank);
}

std::string DaysLeft(double movieRun) {
    // A run of 0.34 gives 3.4, so 3 days.
    const int days = std::max(0, Arithmetic::RoundHalfEven(movieRun * kDaysPerRun));
    return fmt::format("距离下映还有{}天", days);
}

std::int64_t BoxOffice(std::int64_t income, float share) {
    const float part = (share + kBaseShare) / 100.0F;
    // With a share of 20 the part is 0.25, and an income of 1000 makes 4000. A share of -5 would
    // divide by zero, so it gives 0.
    return part > 0 ? Arithmetic::Truncate64(static_cast<float>(income) / part) : 0;
}

std::string BoxOfficeLine(std::int64_t income, float share) {
    return fmt::format("历史票房：{}", UIUtil::ShowBigCount(BoxOffice(income, share)));
}

}  // namespace BookIntroTexts
