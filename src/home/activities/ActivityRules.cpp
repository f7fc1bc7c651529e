/*
 * Works out what activities cost, whether one may start, how its bar fills and what it yields,
 * from table rows, award lists and numbers passed in. Only the allowance part changes anything:
 * JudgeAllowance may renew the caller's record, and CountStart then books a start in it, so
 * judging comes first. Most gains take their random factor as an argument, while GetLightMoneyGet
 * makes its own draws. Fractional amounts are cut to whole numbers, except in PercentBonus, which
 * rounds up.
 */
#include "home/activities/ActivityRules.h"

#include <fmt/format.h>
#include <array>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "records/RecordEnums.h"
#include "records/RoleInfo.pb.h"
#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/TimeDateExp.h"

namespace ActivityRules {

namespace {

struct LadderStep {
    int below;  // The step holds for target values under this.
    float money;
    float energy;
};

// Must stay in rising order of `below`, because the lookup takes the first step that fits.
constexpr std::array<LadderStep, 21> studyLadder{{
    {50, 300, 20},         {75, 800, 20},          {100, 1'500, 25},
    {125, 3'000, 25},      {150, 6'000, 30},       {175, 12'000, 30},
    {200, 20'000, 35},     {225, 30'000, 35},      {250, 45'000, 40},
    {275, 60'000, 40},     {300, 90'000, 45},      {325, 120'000, 45},
    {350, 200'000, 50},    {375, 300'000, 50},     {400, 450'000, 60},
    {425, 600'000, 60},    {450, 1'000'000, 60},   {475, 5'000'000, 70},
    {500, 20'000'000, 70}, {525, 100'000'000, 80}, {skillCap, 500'000'000, 80},
}};

// The two entries at the end of a money job's draw are its critical results.
constexpr std::size_t critEntries = 2;

std::vector<std::string> SplitBar(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // Without a further bar the length is far too large, and substr cuts it to the rest of the
        // text. Empty parts are kept: "a||b" gives three parts, and an empty text gives one empty
        // part.
        parts.emplace_back(text.substr(start, bar - start));
        if (bar == std::string_view::npos) return parts;
        start = bar + 1;
    }
}

std::string At(const std::vector<std::string>& list, std::size_t index) {
    return index < list.size() ? list[index] : std::string();
}

// Weights, amounts and texts are lists read at the same index. With weights "50|30|15|5", entries
// 2 and 3 are the critical ones. Below LuckNum all four are drawn from; once `luck` reaches
// LuckNum only "15|5" is, so a crit is certain. A row with LuckNum 0 or fewer than two weights
// pays the plain count and never crits.
ActivityGetMoneyData DrawWorkPay(const ActivitySetting& row, std::uint64_t count, int luck) {
    const int luckNum = CommonUtil::ToInt32(row.LuckNum);
    const std::vector<std::string> weights =
        row.ExtraAddWeight.empty() ? std::vector<std::string>{} : SplitBar(row.ExtraAddWeight);
    if (luckNum == 0 || weights.size() < critEntries) {
        return {.num = static_cast<std::int64_t>(count)};
    }
    const std::size_t firstCrit = weights.size() - critEntries;
    std::size_t index = 0;
    bool crit = false;
    if (luck >= luckNum) {
        const std::vector<std::string> lastTwo(weights.begin() + static_cast<std::ptrdiff_t>(firstCrit), weights.end());
        // The draw among the last two gives a position in the short list, so it is shifted back to
        // the full one.
        index = firstCrit + static_cast<std::size_t>(CommonUtil::GetIndexByWeight(lastTwo));
        crit = true;
    } else {
        index = static_cast<std::size_t>(CommonUtil::GetIndexByWeight(weights));
        crit = index >= firstCrit;
    }
    return {.ifCrit = crit,
            .num = CommonUtil::ToInt64(At(SplitBar(row.ExtraAddCount), index)),
            .critShow = At(SplitBar(row.ExtraDes), index)};
}

}  // namespace

// A value of 100 is not below 100 and falls to the next step: 3,000 money and 25 energy. The
// factor scales the money only. From skillCap on no step fits and the cost is 0.
StudyCost StudyCostBySkill(int skillValue, float moneyFactor) {
    for (const LadderStep& step : studyLadder) {
        if (skillValue < step.below) return {step.money * moneyFactor, step.energy};
    }
    return {};
}

std::uint64_t CountOf(const std::vector<AwardData>& list, AwardType type, int id) {
    for (const AwardData& entry : list) {
        if (entry.awardType == type && entry.awardId == id) return entry.awardCount;
    }
    return 0;
}

std::int64_t MoneyCost(const std::vector<AwardData>& consume, float moneyFactor) {
    // The product is cut, not rounded: 333 at a factor of 1.5 is 499.5 and costs 499.
    return Arithmetic::Truncate64(static_cast<float>(CountOf(consume, AwardType::Item, moneyId)) * moneyFactor);
}

int EnergyCost(const std::vector<AwardData>& consume) {
    return Arithmetic::Saturate(static_cast<std::int64_t>(CountOf(consume, AwardType::Property, energyId)));
}

std::int64_t FansCost(const std::vector<AwardData>& consume, double fans) {
    // The entry's count is a percentage: 5 with 1,250 fans gives 62.5, cut to 62.
    return Arithmetic::Truncate64(static_cast<double>(CountOf(consume, AwardType::Property, fansId)) * 0.01 * fans);
}

// The caller passes the returned `left` into the next call. From 3 the bar goes to -0.5 and
// reports finished; the call after that gets -0.5 and reports a full bar but not finished, so a
// completion tied to `finished` happens once.
BarStep AdvanceBar(float left) {
    if (left <= 0) return {.left = left, .fill = 1};
    const float next = left - barStep;
    return {.left = next, .fill = std::max(0.0F, (barLength - next) / barLength), .finished = next <= 0};
}

ClockReading ReadClock(std::int64_t unixMilliseconds) {
    const DateTime local = TimeDateExp::GetDateTime13(unixMilliseconds);
    // Date, time and hour are local, for the daily renewal; the seconds do not depend on the time
    // zone, and cooldowns are measured with them.
    return {.date = local.DateText(), .time = local.TimeText(), .hour = local.hour, .seconds = unixMilliseconds / 1000};
}

AllowanceVerdict JudgeAllowance(RoleData::ActivityTimeData& record, const ActivitySetting& row,
                                const ClockReading& clock) {
    // At 04:59 on a new date the old count still holds, and from 05:00 it is renewed. Storing the
    // date keeps this to once a day. Any differing date renews, an earlier one too.
    if (clock.date != record.lastresetdaytime() && clock.hour >= dayBeginsAtHour) {
        record.set_lastresetdaytime(clock.date);
        record.set_timesremain(CommonUtil::ToInt32(row.remainTimes));
        // Also ends a cooldown carried over from the day before.
        record.set_lastusedsecondtime(0);
    }
    // Tested before the cooldown, so after the day's last start the answer is UsedUp and not a
    // waiting time.
    if (record.timesremain() <= 0) return {Allowance::UsedUp};
    // With a cooldown of 300 and a last start at second 1,000, a clock at 1,120 leaves 180
    // seconds.
    const std::int64_t wait = Arithmetic::Subtract(
        Arithmetic::Add(CommonUtil::ToInt64(row.coldDown), record.lastusedsecondtime()), clock.seconds);
    if (wait > 0) return {Allowance::CoolingDown, wait};
    return {};
}

// Checks nothing itself: call it only after an Open verdict, or the count can fall below zero.
void CountStart(RoleData::ActivityTimeData& record, const ClockReading& clock) {
    record.set_timesremain(record.timesremain() - 1);
    record.set_lastusedsecondtime(clock.seconds);
}

std::string CoolingDownToast(std::int64_t wait) {
    return fmt::format("行动冷却中，还需：{}分{}秒", wait / 60, wait % 60);
}

std::string AllowanceLine(int secondsLeft, int remainTimes, const std::string& perDay) {
    // Tested first, so a running cooldown is shown even when no starts are left. 65 seconds read
    // as 01:05.
    if (secondsLeft > 0) {
        return fmt::format(
            "<color=#3D2315>还剩</color><color=#804610>{:02}:{:02}</color><color=#3D2315>解锁下一次</color>",
            secondsLeft / 60, secondsLeft % 60);
    }
    if (remainTimes <= 0) return "今日次数已用完";
    return fmt::format("行动可用，剩余次数：{}/{}", remainTimes, perDay);
}

ActivityGetMoneyData GetLightMoneyGet(const ActivitySetting& row, const std::vector<AwardData>& gains, double fans,
                                      int luck) {
    const auto kind = static_cast<ActivityClassifyType>(CommonUtil::ToInt32(row.ActivityClassifyType));
    // The first gain that settles the result ends the loop: money gives a pay, and any other gain
    // gives a text without pay if the row has ExtraDes.
    for (const AwardData& gain : gains) {
        if (gain.awardType == AwardType::Item && gain.awardId == moneyId) {
            if (kind == ActivityClassifyType::Stream || kind == ActivityClassifyType::Advertise) {
                // Here the gain's count is a percentage of the fans: 5 with 2,000 fans pays 100.
                return {.num = Arithmetic::Truncate64(fans * static_cast<double>(gain.awardCount) / 100),
                        .critShow = row.ExtraDes};
            }
            return DrawWorkPay(row, gain.awardCount, luck);
        }
        if (!row.ExtraDes.empty()) {
            const std::vector<std::string> drawn = UIUtil::GetStringListRandomlyByCount(row.ExtraDes, 1);
            return {.critShow = drawn.empty() ? std::string() : drawn.front()};
        }
    }
    Log::Info("行动{}没有金钱收益", row.id);
    return {};
}

std::uint64_t OutingGain(std::uint64_t inspiration, float factor, int beishu) {
    // Cut before multiplying: 15 at a factor of 1.5 is 22.5, cut to 22, and doubled gives 44, not
    // 45. A negative factor or multiplier gives 0, which keeps the unsigned casts from wrapping
    // round.
    const std::int64_t cut = Arithmetic::Truncate64(static_cast<float>(inspiration) * factor);
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, cut)) * static_cast<std::uint64_t>(std::max(beishu, 0));
}

std::uint64_t PercentBonus(std::uint64_t gain, float percent) {
    // A gain of 30 at 5 per cent is 1.5, which rounds up to 2. A negative percentage gives 0.
    const float bonus = static_cast<float>(gain) * 0.01F * percent;
    return bonus > 0 ? static_cast<std::uint64_t>(Arithmetic::Ceil(bonus)) : 0;
}

std::uint64_t StudyGain(std::uint64_t count, float factor, int beishu) {
    if (beishu != 1) return 2 * count;
    // 7 at a factor of 1.3 is 9.1, cut to 9; a negative product gives 0.
    return static_cast<std::uint64_t>(std::max(0, Arithmetic::Truncate(static_cast<float>(count) * factor)));
}

std::string GetColoredThemeNameByItemId(int itemId) {
    const FitSetting* theme = DataTable::FindFitSettingByItemId(itemId);
    // An unknown item gets an empty rarity, which matches none of the branches below, so `theme`
    // is not read when it is null and the call ends in the error text.
    const std::string rarity = theme ? theme->rarity : "";
    if (rarity == "1") return "<color=#B85805>" + theme->themeName + "</color>";
    if (rarity == "2") return "<color=#4F575A>" + theme->themeName + "（稀有！）</color>";
    if (rarity == "3") return "<color=#DE9D2D>" + theme->themeName + "（史诗！）</color>";
    Log::Error("非法题材");
    return "非法题材";
}

}  // namespace ActivityRules
