/*
 * Fills the task window for one tab at a time and keeps its rows current through messages. Opening
 * a tab clears the grid, lays out a row for each listed task and then judges those tasks; judging
 * sends messages that come back through OnHandle, which finds the row by task id and redraws it.
 * shownGroup remembers the open tab, so a claimed task's successor takes over the row only if it
 * belongs to that tab.
 */
#include "rewards/tasks/TaskControlPanel.h"

#include <vector>

#include "config/DataTable.h"
#include "rewards/statistics/AchievementManager.h"
#include "rewards/tasks/SingleTaskPanel.h"
#include "rewards/tasks/TaskDisplay.h"
#include "rewards/tasks/TaskManager.h"
#include "rewards/tasks/TaskRow.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/redpoints/RedPointManager.h"

REGISTER_COMPONENT(TaskControlPanel);

void TaskControlPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    EventCenter::AddListener<EventDef::TaskControlPanel>(
        WhileOpen(), [this](const TaskControlPanelMessage& message) { OnHandle(message); });
    AddBtnListener(
        btn_common, [this] { OpenShowPanel(TaskBigType::Common); }, false);
    AddBtnListener(
        btn_achieve, [this] { OpenShowPanel(TaskBigType::Achievement); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    RedPointManager::Instance().SetRedPointUI(obj_commonTaskRedPoint, RedPointType::CommonTaskBtn);
    RedPointManager::Instance().SetRedPointUI(obj_achieveTaskRedPoint, RedPointType::AchieveTaskBtn);

    // Comes before the first tab opens, because OpenShowPanel judges its tasks against the
    // statistics as they stand then.
    AchievementManager::Instance().ChangeProcess(TaskType::FirstAwardNum);
    OpenShowPanel(TaskBigType::Common);
}

void TaskControlPanel::Clear() {
    PanelMgr::Instance().CloseAllPanel(trans_grid);
}

void TaskControlPanel::OpenShowPanel(TaskBigType group) {
    Clear();
    shownGroup = group;
    // Achievements are judged in the account's list and common tasks in the role's. The same flag
    // also picks the hint.
    const bool isPublic = group == TaskBigType::Achievement;
    txt_tipsOfTask.Set(isPublic ? "金手指任务存档之间进度共享，但只能完成一次。" : "普通任务存档之间进度不共享。");
    btn_common.SetSelected(group == TaskBigType::Common);
    btn_achieve.SetSelected(isPublic);

    // The rows are laid out first; a task that the judging finds done is redrawn where it stands.
    const std::vector<const TaskSetting*> listed = TaskDisplay::Listed(group);
    for (const TaskSetting* task : listed) {
        PanelMgr::Instance().OpenPanel<SingleTaskPanel>(trans_grid, *task);
    }
    // Judging sends a message for a task even when nothing was completed. A task completed here
    // keeps its place for now, although the next opening of the tab lists it among the done ones
    // at the top.
    for (const TaskSetting* task : listed) {
        TaskManager::Instance().JudgeSingleTask(TaskRow::Id(*task), isPublic);
    }
    trans_showPanel.SetProgress(0);
}

void TaskControlPanel::OnHandle(const TaskControlPanelMessage& message) {
    // This message names a tab and not a task, so it is dealt with before the row lookup, which
    // would drop it.
    if (message.type == TheMessageType::OpenTaskShowPanel) return OpenShowPanel(message.bigType);
    SingleTaskPanel* row = FindRow(message.taskId);
    // Messages also arrive for tasks that the open tab does not list, such as an achievement
    // completed while the common tab is shown.
    if (!row) return;

    if (message.type == TheMessageType::AccomplishTask) {
        row->UpdateShow(*DataTable::FindTaskSetting(message.taskId));
    } else if (message.type == TheMessageType::ShowNextTask) {
        OnClaimed(*row, message.nextTaskId);
    } else if (message.type == TheMessageType::DestroyTaskShow) {
        row->Closed();
    }
}

void TaskControlPanel::OnClaimed(SingleTaskPanel& row, int nextTaskId) {
    const TaskSetting* next = DataTable::FindTaskSetting(nextTaskId);
    if (next && TaskRow::Group(*next) == shownGroup) {
        row.UpdateShow(*next);
    } else {
        row.Closed();
    }
}

SingleTaskPanel* TaskControlPanel::FindRow(int taskId) const {
    for (const Node child : trans_grid.Children()) {
        // A child without a SingleTaskPanel is passed over.
        if (auto* row = child.Get<SingleTaskPanel>(); row && row->TaskId() == taskId) return row;
    }
    return nullptr;
}
