/*
 * Draws one task row and raises GetTaskReward when its button is pressed. Init must come before
 * opening, which draws the row through UpdateShow; later calls can give the row another task.
 */
#include "rewards/tasks/SingleTaskPanel.h"

#include "config/DataTable.h"
#include "rewards/tasks/TaskDisplay.h"
#include "rewards/tasks/TaskManager.h"
#include "rewards/tasks/TaskRow.h"
#include "shell/events/EventCenter.h"
#include "shell/redpoints/RedPointManager.h"

REGISTER_COMPONENT(SingleTaskPanel);

void SingleTaskPanel::Init(const TaskSetting& task) {
    taskSetting = &task;
}

void SingleTaskPanel::OnOpenIng() {
    // The pointer is read at the click, so after UpdateShow the button claims the task now shown.
    AddBtnListener(btn_getReward, [this] { EventCenter::Call<EventDef::GetTaskReward>(*taskSetting); });
    UpdateShow(*taskSetting);
}

void SingleTaskPanel::Clear() {
    AwardData::ClearAwardView(trans_grid);
}

void SingleTaskPanel::UpdateShow(const TaskSetting& task) {
    // Must be set first, because TaskId below reads it for the red point.
    taskSetting = &task;
    const bool done = TaskRow::Status(task) == TaskStatusType::Accomplished;
    btn_getReward.SetActive(done);
    trans_noAccomplish.SetActive(!done);
    RedPointManager::Instance().SetRedPointUI(obj_redPoint, TaskManager::GetTaskRedPointType(TaskRow::Group(task)),
                                              TaskId());

    img_icon.SetSprite(TaskDisplay::Icon(task));
    txt_name.Set(task.name);
    txt_detail.Set(task.des);
    img_processBar.SetFill(TaskDisplay::ProgressShare(task));
    txt_process.Set(TaskDisplay::ProgressText(task));
    // Removes the previous task's awards before the new ones are added to the grid.
    Clear();
    AwardData::ShowAwardView(TaskManager::Instance().GetTaskAwardData(task), trans_grid);
}

int SingleTaskPanel::TaskId() const {
    return TaskRow::Id(*taskSetting);
}
