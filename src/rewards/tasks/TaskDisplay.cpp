/*
 * Chooses, orders and describes tasks for the windows without changing any of them. Listed takes
 * the ids of the role's or the account's list, drops those that should not be seen and passes the
 * rest through Ordered. The progress functions both start from TaskManager::GetTaskProcess, so the
 * text and the bar rest on the same two numbers.
 */
#include "rewards/tasks/TaskDisplay.h"

#include <algorithm>
#include <utility>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/tasks/TaskManager.h"
#include "rewards/tasks/TaskRow.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"

namespace {

// The player sees every written chapter as two.
constexpr float shownPerChapter = 2;

// A chain shows its tasks one by one: a task appears once the one before it has been claimed, and
// goes when its own reward is claimed. With A claimed, B done and C open in a chain A, B, C, only
// B is shown, because C waits for B's reward.
bool JudgeIfShowSingleTask(const TaskSetting& task, TaskBigType group) {
    if (TaskRow::Group(task) != group || !CommonUtil::ToBool(task.ShowInTaskPanel)) return false;
    const TaskSetting* before = TaskRow::Prerequisite(task);
    return TaskRow::Status(task) != TaskStatusType::GotAward &&
           (!before || TaskRow::Status(*before) == TaskStatusType::GotAward);
}

const char* IconName(TaskType type) {
    using enum TaskType;
    switch (type) {
        case HighestChapter:
        case StartUpdateTime:
            return "pencil";
        case StartBookTimes:
        case UpLoadBookTimes:
            return "book";
        case PublishNum:
        case BookSale:
            return "books";
        case SignTime:
        case ShangJiaTimes:
            return "contract";
        case UserNum:
            return "eye";
        case FansNum:
            return "fans";
        case HigestScore:
        case HighestScoreInDifferentNet:
            return "star";
        case WeekRank:
        case ClickedWriterRange:
            return "chart";
        case HighestAward:
        case MoonCardRank:
            return "trophy";
        case FirstAwardNum:
            return "crown";
        case fourDNum:
            return "medal";
        case StudyNum:
        case AccomplishAllStudyKind:
            return "bookmark";
        case HighestMoneyNum:
        case ActivityGetItemTimes:
            return "coin";
        case ActivityGetPropertyTimes:
        case ChooseLight:
            return "bulb";
        case ActivityNum:
            return "shoe";
        case BuyFurnitureTimes:
            return "shop";
        case UpdateHouseTimes:
            return "house";
        case TVNum:
            return "tv";
        case MovieNum:
        case HighestPiaoFang:
            return "film";
        case ChangeWorkStatus:
        case ClickedGameSpeed:
            return "clock";
        default:
            // Any type without a case above still gets a picture.
            return "task";
    }
}

}  // namespace

namespace TaskDisplay {

std::vector<const TaskSetting*> Listed(TaskBigType group) {
    std::vector<const TaskSetting*> tasks;
    for (const int id : RoleDataModel::Instance().GetAllTaskIdList(EnumUtil::IsPublic(group))) {
        const TaskSetting* task = DataTable::FindTaskSetting(id);
        // An id in the list may have no row in the table, and such a task is left out.
        if (task && JudgeIfShowSingleTask(*task, group)) tasks.push_back(task);
    }
    return Ordered(std::move(tasks));
}

std::vector<const TaskSetting*> Ordered(std::vector<const TaskSetting*> tasks) {
    const auto sortNumber = [](const TaskSetting* task) { return CommonUtil::ToInt32(task->paixu); };
    for (auto place = tasks.begin(); place != tasks.end(); ++place) {
        // The swap can turn equal tasks round. Sort numbers 2a, 2b, 1 become 1, 2b, 2a, because 2a
        // is sent to the place that 1 came from.
        std::iter_swap(place, std::ranges::min_element(place, tasks.end(), {}, sortNumber));
    }
    // It has to be stable to keep the sort order inside both groups. With 1 open, 2 done, 3 open
    // and 4 done, the result is 2, 4, 1, 3.
    std::ranges::stable_partition(
        tasks, [](const TaskSetting* task) { return TaskRow::Status(*task) == TaskStatusType::Accomplished; });
    return tasks;
}

std::string ProgressText(const TaskSetting& task) {
    const ProcessData process = TaskManager::Instance().GetTaskProcess(task);
    // Both numbers are scaled, so 3 of 5 written chapters read as 6 of 10. ProgressShare needs no
    // such factor, since it would cancel out.
    const float unit = TaskRow::Type(task) == TaskType::HighestChapter ? shownPerChapter : 1;
    return Arithmetic::ToText(process.cur * unit) + "/" + Arithmetic::ToText(process.target * unit);
}

float ProgressShare(const TaskSetting& task) {
    const ProcessData process = TaskManager::Instance().GetTaskProcess(task);
    // A target of 0 or less gives an empty bar instead of a division by zero, and 7 of 5 gives a
    // full bar, not 1.4.
    return process.target > 0 ? std::clamp(process.cur / process.target, 0.0F, 1.0F) : 0;
}

std::string Icon(const TaskSetting& task) {
    return std::string("ICON/ui/") + IconName(TaskRow::Type(task));
}

}  // namespace TaskDisplay
