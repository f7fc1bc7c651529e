/*
 * Works out an encounter's result as an Outcome and changes no game state itself. Work starts with
 * the gains of the best opened outing, adds a theme card for a good end, then goes through money,
 * energy, fans, score, month tickets and skills, which fixes the order of the gains. Side reads
 * the column for the chosen end, and a missing value skips that step. Gains go into one list,
 * while losses go into separate fields with a text line each. Several steps draw random numbers,
 * so equal input can give different results.
 */
#include "home/encounters/EncounterEnd.h"

#include <algorithm>
#include <cmath>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/GameEnums.h"

namespace EncounterEnd {

namespace {

constexpr int egressKind = 2;  // Outings.
constexpr int commonRarity = 1;
constexpr int rareRarity = 2;
constexpr int legendaryRarity = 3;
constexpr int rareShare = 5;
constexpr int legendaryShare = 25;

// A column's value for this end: the good end's before "|", the bad end's after it. Empty is none.
std::optional<float> Side(const std::string& pair, bool isGood) {
    if (pair.empty()) return std::nullopt;
    const std::size_t bar = pair.find('|');
    // From "3|-2" a good end reads 3 and a bad end -2. Without a bar, as in "5", the good end
    // takes the whole text and the bad end has no value.
    const std::string side = isGood ? pair.substr(0, bar) : (bar == std::string::npos ? "" : pair.substr(bar + 1));
    if (side.empty()) return std::nullopt;
    return CommonUtil::ToFloat(side);
}

float Swing() {
    // The upper bound of the integer Range is exclusive, hence the + 1. The result runs from 0.8
    // to 1.2 in steps of one per cent.
    return 1 + static_cast<float>(Random::Range(-swingPercent, swingPercent + 1)) / 100.0F;
}

std::int64_t CeilOf(float value) {
    return static_cast<std::int64_t>(std::ceil(value));
}

std::string LossLine(const char* what, std::int64_t amount) {
    return fmt::format("<color={}>{}{}</color>", lossColour, what, amount);
}

// The best outing that the peak reader count has opened: its gains are the end's base.
const ActivitySetting* BaseOuting(std::int64_t peakReaders) {
    const ActivitySetting* best = nullptr;
    int bestThreshold = 0;
    for (const ActivitySetting& row : DataTable::ActivityList()) {
        // Outings with anything in remainTimes are left out, so they never serve as the base.
        if (CommonUtil::ToInt32(row.ActivityClassifyType) != egressKind || !row.remainTimes.empty()) continue;
        const int threshold = CommonUtil::SplitCfgOneDepth(row.PushThreshold).front();
        if (threshold > peakReaders) continue;
        // Keeps the highest threshold reached; on a tie the later row wins. If no row qualifies
        // the result is null, and AddBaseGains adds nothing.
        if (!best || threshold >= bestThreshold) {
            best = &row;
            bestThreshold = threshold;
        }
    }
    return best;
}

void AddBaseGains(Outcome& outcome, const RdmEncounterSetting& row, bool isGood, std::int64_t peakReaders) {
    const ActivitySetting* outing = BaseOuting(peakReaders);
    if (!outing) return;
    const std::optional<float> light = Side(row.light, isGood);
    for (const std::vector<int>& group : CommonUtil::SplitCfg(outing->award)) {
        // An award is a group of kind, id and count. Groups of another length are skipped.
        if (group.size() != 3) continue;
        const auto kind = group[0] == static_cast<int>(AwardType::Item) ? AwardType::Item : AwardType::Property;
        std::int64_t count = group[2];
        if (kind == AwardType::Property && group[1] == inspirationId) {
            // Inspiration is the one gain the encounter scales: a count of 15 with a light value
            // of 1.5 gives 22.5, so 23. Without a light value it is dropped, while the outing's
            // other awards keep their counts.
            if (!light) continue;
            count = CeilOf(*light * static_cast<float>(group[2]));
        }
        if (count >= 1) outcome.gains.emplace_back(kind, group[1], static_cast<std::uint64_t>(count));
    }
}

// Rarer themes give fewer cards, rounded up. From 60 cards a common theme gives 60, a rare one 12
// and a legendary one 3, as 60 / 25 is 2.4. An unknown rarity gives 0, and so no gain.
int ThemeCardCount(int rarity, int cards) {
    const auto share = [cards](int part) {
        return static_cast<int>(std::ceil(static_cast<float>(cards) / static_cast<float>(part)));
    };
    switch (rarity) {
        case commonRarity:
            return cards;
        case rareRarity:
            return share(rareShare);
        case legendaryRarity:
            return share(legendaryShare);
        default:
            return 0;
    }
}

void AddThemeCard(Outcome& outcome, const RdmEncounterSetting& row, const Situation& situation) {
    // An empty fitItemId rules out a card altogether, even where the theme would be drawn at
    // random below.
    if (row.fitItemId.empty()) return;
    int itemId = CommonUtil::ToInt32(row.fitItemId);
    const std::vector<FitSetting>& themes = DataTable::FitList();
    if (!situation.firstOfItsKind) {
        if (themes.empty()) return;
        itemId = CommonUtil::ToInt32(themes[static_cast<std::size_t>(Random::Range(0, std::ssize(themes)))].itemId);
    }
    if (itemId == 0) return;
    const FitSetting* theme = DataTable::FindFitSettingByItemId(itemId);
    if (!theme) return;
    const int count = ThemeCardCount(CommonUtil::ToInt32(theme->rarity), situation.themeCards);
    if (count >= 1) outcome.gains.emplace_back(AwardType::Item, itemId, static_cast<std::uint64_t>(count));
}

// Money, energy and fans: a gain offered, or a loss taken at once.
void AddSwung(Outcome& outcome, std::optional<float> value, std::optional<float> scale, AwardType kind, int id,
              const char* what, std::int64_t& lost) {
    if (!value) return;
    // The scaled base is rounded up before the swing, and the product is rounded up again.
    const float base = scale ? std::ceil(*value * *scale) : *value;
    const std::int64_t v = CeilOf(Swing() * base);
    // Rounding up favours the player: 10 at a swing of 0.93 gives 10, and -10 at 1.15 loses 11. A
    // result of 0, such as from -0.9, is neither gain nor loss.
    if (v >= 1) {
        outcome.gains.emplace_back(kind, id, static_cast<std::uint64_t>(v), true);
    } else if (v < 0) {
        // The field holds the loss as a positive amount, while the text line keeps the minus sign
        // of v.
        lost = -v;
        outcome.lines.push_back(LossLine(what, v));
    }
}

}  // namespace

std::string ScoreLine(float percent) {
    const bool up = percent > 0;
    // Only the plus is added by hand, since a negative number brings its own sign.
    return fmt::format("<color={}>当前小说评分{}{}%</color>", up ? gainColour : lossColour, up ? "+" : "",
                       Arithmetic::ToText(percent));
}

float ChangedScore(float score, float factor) {
    // A score of 9.5 with a factor of 1.2 would be 11.4 and stays at 10.
    return std::clamp(score * factor, lowestScore, highestScore);
}

Outcome Work(const RdmEncounterSetting& row, bool isGood, const Situation& situation) {
    Outcome outcome;
    AddBaseGains(outcome, row, isGood, situation.peakReaders);
    if (isGood) AddThemeCard(outcome, row, situation);

    AddSwung(outcome, Side(row.gold, isGood), situation.goldScale, AwardType::Item, moneyId, "金钱", outcome.moneyLost);
    // AddSwung writes a 64-bit loss but the outcome's energy field is an int, so the value passes
    // through a local and is narrowed by Saturate.
    std::int64_t energyLost = 0;
    AddSwung(outcome, Side(row.energy, isGood), std::nullopt, AwardType::Property, energyId, "体力", energyLost);
    outcome.energyLost = Arithmetic::Saturate(energyLost);
    AddSwung(outcome, Side(row.fans, isGood), situation.fansScale, AwardType::Property, fansId, "粉丝量",
             outcome.fansLost);

    if (const std::optional<float> s = Side(row.score, isGood); s && *s != 0 && situation.serialRunning) {
        // The column is a percentage: -10 becomes a factor of 0.9. Without a running serial the
        // factor stays empty and no line is added.
        outcome.scoreFactor = 1 + *s / 100.0F;
        outcome.lines.push_back(ScoreLine(*s));
    }
    if (const std::optional<float> c = Side(row.moonCard, isGood);
        c && *c != 0 && situation.serialRunning && situation.collectsMonthTickets) {
        // Half a day's tickets at 7 a day is 3.5, so 4. A negative value adds nothing, as tickets
        // are never taken away here.
        const std::int64_t count = CeilOf(*c * static_cast<float>(situation.dailyMonthTickets));
        if (count >= 1) outcome.gains.emplace_back(AwardType::Property, monthTicketId, count, true);
    }
    const std::string* skills[] = {&row.skill1, &row.skill2, &row.skill3, &row.skill4};
    // The four skills have consecutive ids from firstSkillId. That id equals moneyId, and only the
    // award type tells the two apart.
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> x = Side(*skills[i], isGood);
        if (!x || *x == 0) continue;
        // A value of 3 yields 1 to 5, and a value of 1 yields -1 to 3. Results of 0 or less are
        // dropped, so a skill never falls through an encounter.
        const int v = Arithmetic::Truncate(*x) + Random::Range(-skillSwing, skillSwing + 1);
        if (v > 0) outcome.gains.emplace_back(AwardType::Property, firstSkillId + i, v, true);
    }
    return outcome;
}

void Multiply(std::vector<AwardData>& gains, float multi) {
    // Changes the list in place and touches gains only; the losses sit in other fields of the
    // Outcome and are not multiplied.
    for (AwardData& gain : gains)
        gain.awardCount = static_cast<std::uint64_t>(std::ceil(static_cast<float>(gain.awardCount) * multi));
}

}  // namespace EncounterEnd
