/*
 * Computes the opening day in a chain, from base value to the day's takings to the author's part,
 * and lets the Reel derive the shown figure from elapsed time.
 */
#include "career/movie/PremiereTakings.h"

#include <algorithm>

#include "shell/util/Arithmetic.h"

namespace PremiereTakings {
namespace {

constexpr float kDaysOfBaseValue = 20;
constexpr float kBudgetDivisor = 11;
constexpr float kOffSpeciality = 0.8F;
constexpr float kLicenceShare = 5;

}  // namespace

std::int64_t BaseValue(float sitePay, std::int64_t bestPayPerChapter, float movieParam) {
    const float perChapter = sitePay + static_cast<float>(bestPayPerChapter);
    // Truncation comes before the multiplication: 12 per chapter at a factor of 0.3 gives 3.6,
    // then 3, then 60 and not 72.
    return Arithmetic::Truncate64(perChapter * movieParam) * static_cast<std::int64_t>(kDaysOfBaseValue);
}

std::int64_t FirstDay(std::int64_t baseValue, std::int64_t budget, float luck, bool isDirectorSpeciality) {
    const float speciality = isDirectorSpeciality ? 1 : kOffSpeciality;
    const float worth = static_cast<float>(baseValue + budget) / kBudgetDivisor;
    return Arithmetic::Truncate64(luck * (speciality * worth));
}

std::int64_t AuthorsFirstDay(float movieShare, std::int64_t firstDay) {
    return Arithmetic::Truncate64((movieShare + kLicenceShare) / 100 * static_cast<float>(firstDay));
}

std::int64_t AsKept(std::int64_t value) {
    // 16777217 comes back as 16777216, because a float holds 24 significant bits.
    return Arithmetic::RoundHalfEven64(static_cast<float>(value));
}

void Reel::Step(float seconds) {
    if (!IsRunning() || nP == static_cast<double>(takings)) return;
    Mtime = std::min(Mtime + seconds, kSeconds);
    // After 2.5 seconds, takings of 80000 show as 20000.
    nP = std::clamp(Mtime * 0.1F, 0.0F, 1.0F) * static_cast<double>(takings);
}

}  // namespace PremiereTakings
