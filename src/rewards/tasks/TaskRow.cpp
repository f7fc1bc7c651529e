/*
 * Reads the text fields of a task's table row as typed values and decides whether its condition is
 * met. The fields are converted on each call and nothing is cached. IsMet fetches the statistic
 * for the task's type and compares it with param, whose form and direction of comparison depend on
 * that type.
 */
#include "rewards/tasks/TaskRow.h"

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "writing/sites/BookNet.h"

using CommonUtil::ToInt32;

namespace {

// An id that reads as 0 marks the end of the chain.
const TaskSetting* Neighbour(const std::string& id) {
    return ToInt32(id) == 0 ? nullptr : DataTable::FindTaskSetting(ToInt32(id));
}

// The second half of a parameter such as "10007|3".
std::string_view AfterKey(std::string_view param) {
    // Without a '|' the whole parameter comes back, because npos + 1 wraps round to 0. So
    // "10007|3" gives "3", and a plain "3" also gives "3".
    return param.substr(param.find('|') + 1);
}

// A goal that does not read as a number would read as 0, and hand out its reward for nothing.
bool Reaches(double statistic, double goal, const TaskSetting& task) {
    // A goal of 0 counts only when the parameter is exactly "0". The text "abc" also reads as 0,
    // but it is logged and refused.
    if (goal != 0 || task.param == "0") return statistic >= goal;
    Log::Error("任务{}的参数不是数字：{}", task.id, task.param);
    return false;
}

}  // namespace

namespace TaskRow {

int Id(const TaskSetting& task) {
    return ToInt32(task.id);
}

TaskType Type(const TaskSetting& task) {
    return static_cast<TaskType>(ToInt32(task.type));
}

TaskBigType Group(const TaskSetting& task) {
    return static_cast<TaskBigType>(ToInt32(task.bigType));
}

bool IsPublic(const TaskSetting& task) {
    return EnumUtil::IsPublic(Group(task));
}

TaskStatusType Status(const TaskSetting& task) {
    // The list follows from the task's group here, whereas IsMet takes it from the caller.
    return RoleDataModel::Instance().FindTaskStatusById(Id(task), IsPublic(task));
}

const TaskSetting* Prerequisite(const TaskSetting& task) {
    return Neighbour(task.forTaskId);
}

const TaskSetting* Next(const TaskSetting& task) {
    return Neighbour(task.nextTaskId);
}

bool IsMet(const TaskSetting& task, bool isPublic) {
    using enum TaskType;
    // This type compares two star counts and uses no recorded statistic, so it is settled before
    // the lookup below could turn it down.
    if (Type(task) == ClickNextBookNet) {
        return RoleManager::Instance().GetFakeSkillStarCount() >= BookNet::GetNetSkillStarCount(ToInt32(task.param));
    }
    const std::optional<double> found = AchievementManager::Instance().FindStatistic(Type(task), task, isPublic);
    // A missing statistic must not be taken for 0, which would pass the tests below where a
    // smaller number is better.
    if (!found) return false;
    const double statistic = *found;

    switch (Type(task)) {
        case ChangeWorkStatus:
        case ClickedAddGroup:
        case ClickedGameIntro:
        case ClickedWriterRange:
        case ClickedGameSpeed:
        case ClickedPost:
        case ClickedPropaganda:
        case AccomplishAllStudyKind:
            // The statistic is a plain flag for these types, and param is not read.
            return statistic != 0;

        case ActivityGetItemTimes:
        case ActivityGetPropertyTimes:
        case ActivityNum:
        case StudyNum:
            return statistic >= ToInt32(AfterKey(task.param));
        case HighestScoreInDifferentNet:
            return statistic >= CommonUtil::ToFloat(AfterKey(task.param));

        case HigestScore:
            return Reaches(statistic, CommonUtil::ToFloat(task.param), task);
        case HighestPiaoFang:
        case HighestMoneyNum:
            // Read as 64 bits, so that a goal above 2147483647 still fits.
            return Reaches(statistic, static_cast<double>(CommonUtil::ToUInt64(task.param)), task);

        // Places, where less is better. An award must beat the parameter: 2 asks for a first place.
        case WeekRank:
            // A parameter of 10 accepts place 10 and refuses place 11.
            return statistic <= ToInt32(task.param);
        case MoonCardRank:
            return statistic <= ToInt32(AfterKey(task.param));
        case HighestAward:
            return statistic < ToInt32(task.param);

        default:
            return statistic >= ToInt32(task.param);
    }
}

}  // namespace TaskRow
