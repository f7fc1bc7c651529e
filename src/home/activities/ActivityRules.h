#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/awards/AwardData.h"

struct ActivitySetting;

namespace RoleData {
class ActivityTimeData;
}

// The arithmetic of the activity window and the phone games, free of widgets: costs, the daily allowance, the
// progress bar and the gains of a completion.
namespace ActivityRules {

// Property and item ids that the activities trade in.
inline constexpr int moneyId = 10001;
inline constexpr int energyId = 10006;
inline constexpr int inspirationId = 10007;
inline constexpr int fansId = 10008;
inline constexpr int luckPointId = 10012;
inline constexpr int experienceId = 10013;
inline constexpr int vipPointId = 10014;
inline constexpr int firstSkillId = 10001;  // Skills 0 to 3 are properties 10001 to 10004.
inline constexpr int skillCap = 550;
inline constexpr int dayBeginsAtHour = 5;

// The study ladder, read at the target value of the skill that a course trains. At the cap both are 0.
struct StudyCost {
    float money = 0;
    float energy = 0;
};
StudyCost StudyCostBySkill(int skillValue, float moneyFactor = 1);

// Costs of an activity at this moment: money scaled by the difficulty, fans a per cent of the fan count.
std::int64_t MoneyCost(const std::vector<AwardData>& consume, float moneyFactor);
int EnergyCost(const std::vector<AwardData>& consume);
std::int64_t FansCost(const std::vector<AwardData>& consume, double fans);
// The count of the first entry of that kind and id, 0 without one.
std::uint64_t CountOf(const std::vector<AwardData>& list, AwardType type, int id);

// The progress bar: 325 units, 3.5 a frame, so that it fills on the 93rd frame.
inline constexpr float barLength = 325;
inline constexpr float barStep = 3.5F;
struct BarStep {
    float left = 0;
    float fill = 0;
    bool finished = false;  // True on the one step that emptied it.
};
// A bar with nothing left stays as it is.
BarStep AdvanceBar(float left);

// A reading of the server clock in the device's time zone.
struct ClockReading {
    std::string date;  // yyyy-MM-dd
    std::string time;  // HH:mm:ss
    int hour = 0;
    std::int64_t seconds = 0;
};
ClockReading ReadClock(std::int64_t unixMilliseconds);

// What the daily allowance says to a start. Judging first renews a new day's count in the record, from 05:00.
enum class Allowance { Open, UsedUp, CoolingDown };
struct AllowanceVerdict {
    Allowance allowance = Allowance::Open;
    std::int64_t wait = 0;  // Seconds of cooldown left.
};
AllowanceVerdict JudgeAllowance(RoleData::ActivityTimeData& record, const ActivitySetting& row,
                                const ClockReading& clock);
void CountStart(RoleData::ActivityTimeData& record, const ClockReading& clock);
std::string CoolingDownToast(std::int64_t wait);

// The entry's live line under its gains: the cooldown, the starts left, or a day used up.
std::string AllowanceLine(int secondsLeft, int remainTimes, const std::string& perDay);

// A money job's pay: the amount, and the text shown with it.
struct ActivityGetMoneyData {
    bool ifCrit = false;
    std::int64_t num = 0;
    std::string critShow;
};
// Draws the pay of an activity from its gains and its row. `luck` is the job's count of runs since its last crit.
ActivityGetMoneyData GetLightMoneyGet(const ActivitySetting& row, const std::vector<AwardData>& gains, double fans,
                                      int luck);

// Completion gains, each with its random factor given.
std::uint64_t OutingGain(std::uint64_t inspiration, float factor, int beishu);
std::uint64_t PercentBonus(std::uint64_t gain, float percent);  // Rounded up; 0 for 0 per cent.
std::uint64_t StudyGain(std::uint64_t count, float factor, int beishu);

// A theme card's theme as coloured rich text, by its rarity.
std::string GetColoredThemeNameByItemId(int itemId);

}  // namespace ActivityRules
