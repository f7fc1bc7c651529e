/*
 * Completes tasks whose conditions are met and keeps the red dots in line with their status. A
 * judging looks the task up, asks TaskRow whether its condition holds, stores the new status in
 * RoleDataModel, lights the dot and then sends messages to the windows. The manager holds no state
 * of its own: statuses live in the role's and the account's lists, and isPublic must name the list
 * that holds the task.
 */
#include "rewards/tasks/TaskManager.h"

#include <algorithm>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rewards/tasks/TaskRow.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/util/CommonUtil.h"

namespace {

// A targetNum of -1 marks a task without a count, which GetTaskProcess shows as 0 of 1 or 1 of 1.
constexpr float yesOrNoTarget = -1;

// Both lists must be there, whichever of them the caller is about to use.
bool TaskListsAreLoaded() {
    const RoleDataModel& model = RoleDataModel::Instance();
    return model.RoleInfo && model.RoleInfo->has_alltaskdata() && model.publicData &&
           model.publicData->has_allpublictaskdata();
}

// A task that is done and one that is claimed both count as not open, so neither can be completed
// a second time.
bool IsOpen(int taskId, bool isPublic) {
    return RoleDataModel::Instance().FindTaskStatusById(taskId, isPublic) == TaskStatusType::UnAccomplished;
}

// More fans can mean a new title, so what was earned offline until now is banked at the old title's rate.
void BankOfflineMoney() {
    RoleManager::Instance().SearchTimeStamp(Scene::Life(), [](std::int64_t milliseconds) {
        // The division drops the part of a second: 90500 milliseconds are passed on as 90 seconds.
        RoleManager::Instance().AccrueOfflineMoney(milliseconds / 1000);
    });
}

// The dots from a task's own up to the outermost button that shows it.
std::vector<RedPointType> RedPointPath(TaskBigType group) {
    using enum RedPointType;
    // The order matters. GetTaskRedPointType takes the first entry as the task's own dot, and
    // InitTaskRedPoint binds each entry to the one before it. No case may return an empty list,
    // because front() needs an entry.
    switch (group) {
        case TaskBigType::NewComer:
            return {NewCommerTaskSingle, NewCommerTaskBtn};
        case TaskBigType::Common:
            return {CommonTaskSingle, CommonTaskBtn, AllTaskBtn};
        case TaskBigType::Achievement:
            return {AchiveTaskSingle, AchieveTaskBtn, AllTaskBtn};
        case TaskBigType::Title:
            return {TitleTaskSingle, TitleTaskBtn};
        case TaskBigType::NetClick:
            return {ClickNextNet};
        default:
            return {None};
    }
}

}  // namespace

TaskManager& TaskManager::Instance() {
    static TaskManager instance;
    return instance;
}

// Judges the tasks of one type in one list, and does nothing until both lists are loaded.
void TaskManager::HandleTaskByTaskType(TaskType type, bool isPublic) {
    if (!TaskListsAreLoaded()) return;
    const RoleDataModel::IntList ids = RoleDataModel::Instance().GetAllTaskIdList(isPublic);
    for (const int id : ids) {
        const TaskSetting* task = DataTable::FindTaskSetting(id);
        if (task && TaskRow::Type(*task) == type) JudgeSingleTask(id, isPublic);
    }
}

bool TaskManager::JudgeSingleTask(int taskId, bool isPublic) {
    const TaskSetting* task = DataTable::FindTaskSetting(taskId);
    if (!task) return false;
    // The status is tested first, so the condition of a task that is already done or claimed is
    // not worked out again. For such a task the answer is false, since nothing was completed by
    // this call.
    const bool completed = IsOpen(taskId, isPublic) && TaskRow::IsMet(*task, isPublic);
    if (completed) {
        if (TaskRow::Type(*task) == TaskType::FansNum) BankOfflineMoney();
        AccomplishTask(taskId, isPublic);
        Log::Info("完成任务id{}任务描述{}", taskId, task->des);
    }
    // Sent whether or not the task was completed, with the status read after any change. The task
    // window redraws the row from it in both cases.
    EventCenter::Call<EventDef::TaskControlPanel>(
        {.type = TheMessageType::AccomplishTask,
         .taskId = taskId,
         .statusType = RoleDataModel::Instance().FindTaskStatusById(taskId, isPublic)});
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::AccomplishTask});
    return completed;
}

// The status plays no part here, so a task that was claimed long ago can still answer true.
bool TaskManager::JudgeTaskAccomplishById(int taskId, bool isPublic) {
    const TaskSetting* task = DataTable::FindTaskSetting(taskId);
    return task && TaskRow::IsMet(*task, isPublic);
}

void TaskManager::AccomplishTask(int taskId, bool isPublic) {
    const TaskSetting* task = DataTable::FindTaskSetting(taskId);
    if (!task) return;
    RoleDataModel::Instance().ChangeTaskStatus(taskId, TaskStatusType::Accomplished, isPublic);
    RedPointStatusChange(TaskRow::Group(*task), taskId, true);

    // The newcomer tasks each teach something else, so none of them stands in for an earlier one.
    if (TaskRow::Group(*task) == TaskBigType::NewComer) return;
    const TaskSetting* before = TaskRow::Prerequisite(*task);
    // Works backwards along the chain and stops at the first prerequisite that is not open.
    // Completing 3 in a chain 1, 2, 3 also completes 2 and 1 when both are open, each with its own
    // dot; if 2 is already done, 1 is not looked at.
    if (before && IsOpen(TaskRow::Id(*before), isPublic)) AccomplishTask(TaskRow::Id(*before), isPublic);
}

std::vector<AwardData> TaskManager::GetTaskAwardData(const TaskSetting& setting) {
    // An award text that does not parse gives an empty list, so callers get no error from here.
    std::vector<AwardData> awards = AwardData::Parse(setting.award).value_or(std::vector<AwardData>{});
    // Each award carries the id of the task it came from.
    for (AwardData& award : awards) award.taskId = TaskRow::Id(setting);
    return awards;
}

ProcessData TaskManager::GetTaskProcess(const TaskSetting& setting) {
    const bool isPublic = TaskRow::IsPublic(setting);
    const float target = CommonUtil::ToFloat(setting.targetNum);
    // A yes-or-no task asks its condition directly, because a statistic measured against -1 would
    // make no sensible progress.
    if (target == yesOrNoTarget) return {.cur = TaskRow::IsMet(setting, isPublic) ? 1.0F : 0.0F, .target = 1};
    return {.cur = AchievementManager::Instance().GetTaskProcess(TaskRow::Type(setting), setting, isPublic),
            .target = target};
}

TaskBigType TaskManager::GetTaskBigTypeById(int taskId) {
    const TaskSetting* task = DataTable::FindTaskSetting(taskId);
    return task ? TaskRow::Group(*task) : TaskBigType::None;
}

const TaskSetting* TaskManager::FindNeareastNewComerTask() {
    if (!TaskListsAreLoaded()) return nullptr;
    const TaskSetting* task = nullptr;
    for (const TaskSetting& row : DataTable::TaskList()) {
        // There is no break, so if several newcomer tasks have no prerequisite, the last one in
        // the table starts the chain.
        if (TaskRow::Group(row) == TaskBigType::NewComer && !TaskRow::Prerequisite(row)) task = &row;
    }
    while (task && TaskRow::Status(*task) == TaskStatusType::GotAward) task = TaskRow::Next(*task);
    return task;
}

void TaskManager::InitTaskRedPoint(const RoleData::TaskData& tasks) {
    RedPointManager& dots = RedPointManager::Instance();
    // The two lists are paired by index, so an id without a status, or a status without an id, is
    // ignored.
    for (int i = 0; i < std::min(tasks.taskidlist_size(), tasks.taskstatuslist_size()); ++i) {
        const int id = tasks.taskidlist(i);
        const TaskBigType group = GetTaskBigTypeById(id);
        RedPoint* inner = nullptr;
        for (const RedPointType type : RedPointPath(group)) {
            // The innermost dot is keyed by the task's id, while the outer ones use key 0 and are
            // shared. Common tasks 12 and 13 have a dot each, and both are bound to the same
            // CommonTaskBtn dot, which is bound to AllTaskBtn.
            RedPoint& dot = dots.GetRedPointFromDic(type, inner ? 0 : id);
            if (inner) dots.BindRedPoint(dot, *inner);
            inner = &dot;
        }
        // Only a done task whose reward is unclaimed lights its dot. Open and claimed ones are
        // switched off explicitly.
        RedPointStatusChange(group, id, tasks.taskstatuslist(i) == static_cast<int>(TaskStatusType::Accomplished));
    }
}

RedPointType TaskManager::GetTaskRedPointType(TaskBigType bigType) {
    return RedPointPath(bigType).front();
}

void TaskManager::RedPointStatusChange(TaskBigType bigType, int taskId, bool on) {
    RedPointManager::Instance().ChangeRedPointStatus(GetTaskRedPointType(bigType), taskId, on);
}
