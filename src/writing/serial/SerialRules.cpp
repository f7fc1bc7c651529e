/*
 * Computes a serial's numbers from the arguments alone, from its starting readers to its film's
 * premiere. Nothing is kept between calls, so callers hold both the inputs and the results.
 */
#include "writing/serial/SerialRules.h"

#include <algorithm>
#include <cmath>

#include "shell/util/Arithmetic.h"

namespace SerialRules {
namespace {

constexpr int kDaysInMonth = 30;
constexpr int kMonthsInYear = 12;
constexpr int kDaysToPremiere = 10;

// The quality of a chapter; 1 is what readers expect.
float ChapterQuality(LightChooseType level) {
    switch (level) {
        case LightChooseType::Cautious:
            return 0.75F;
        case LightChooseType::Middle:
            return 1;
        case LightChooseType::Positive:
            return 1.2F;
        case LightChooseType::Much:
            return 1.4F;
        default:
            return 0.5F;
    }
}

}  // namespace

// With 10,000 fans and a ceiling of 20,000, the 5,000 followers are capped at 2,000; the book
// starts with 2,020 readers where the writer is known, otherwise 1,020.
int StartReaders(double fans, int siteCeiling, bool knownOnSite) {
    const int followers = std::min(Arithmetic::Truncate(fans * 0.5), siteCeiling / 10);
    return (knownOnSite ? followers : followers / 2) + siteCeiling / 1000;
}

// Much gives +0.4, or +0.8 when soaring; a loss, such as -0.25 for Cautious, is not doubled.
double ScoreChange(LightChooseType level, bool soaring) {
    const double change = static_cast<double>(ChapterQuality(level)) - 1;
    return soaring && change > 0 ? change * 2 : change;
}

// A score of 8 gives place 20 and 9 gives place 10.
double RankForScore(double publicScore) {
    return (publicScore - 8) * -10 + 20;
}

// A score of 6 pays 20% of the earnings, a score of 10 pays 24%.
int64_t FinishBonus(double publicScore, int64_t earned) {
    const float fifth = static_cast<float>(earned) * 0.2F;
    return Arithmetic::Truncate64(std::ceil(static_cast<float>((publicScore + 14) * fifth / 20)));
}

int64_t CopiesSold(double progress, int64_t total) {
    // A float cannot hold every large total, and the run only closes once all of it is counted.
    if (progress >= 1) return total;
    // The floor at 0 makes a run marked -1 count no copies.
    return Arithmetic::Truncate64(std::max(static_cast<float>(progress), 0.0F) * static_cast<float>(total));
}

float BoxOffice(int64_t authorIncome, float movieShare) {
    return static_cast<float>(authorIncome) / ((movieShare + 5) / 100);
}

float MovieSuccess(int64_t authorIncome, float movieShare, int64_t budget) {
    return std::clamp(BoxOffice(authorIncome, movieShare) / static_cast<float>(std::max<int64_t>(budget, 1)), 0.5F,
                      2.0F);
}

Date PremiereDate(Date signedOn) {
    const int day = signedOn.day + kDaysToPremiere;
    if (day <= kDaysInMonth) return {signedOn.month, day};
    // Signed on day 25 of month 12, it opens on day 5 of month 1.
    return {signedOn.month % kMonthsInYear + 1, day - kDaysInMonth};
}

int DaysUntil(int day, int today) {
    // From day 28 to day 5 is (5 - 28 + 30) % 30 = 7 days.
    return (day - today + kDaysInMonth) % kDaysInMonth;
}

}  // namespace SerialRules
