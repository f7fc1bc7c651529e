#pragma once

#include <string_view>

#include "rewards/statistics/AchievementManager.h"

// One statistics record, the role's or the account's: how a report changes it, and what can be read from its lists.
namespace Statistics {

using Record = RoleData::AchievementData;

// What a best place reads as before there is one.
inline constexpr int noRank = 999;

// Enters a report. Counters only grow, and bests only improve; the film flag holds the value reported.
void Apply(Record& record, TaskType type, const ProcessValue& value);

// Best places.
int GetHighestWeekRank(const Record& record);
int GetHighestAward(const Record& record);
int HighestMoonCardRank(const Record& record, int netLevel);

// Totals.
int GetBuyFurnitureNum(const Record& record);
int GetTotalFourDNum(const Record& record);
int GetFirstAwardNum(const Record& record);

// How often a study was taken; the id -1 stands for the first that ever was.
int GetStudyNum(const Record& record, int studyId);
bool JudgeIfAccomplishedAllStudy(const Record& record);
// The best score on the sites of a level, or 0.
float GetHighestScoreInDifferentNet(const Record& record, std::string_view netLevel);

}  // namespace Statistics
