#pragma once

#include "shell/panels/PanelBase.h"
#include "shell/util/GameEnums.h"

class SingleTaskPanel;
struct TaskControlPanelMessage;

// The task window, with a tab for common tasks and one for achievements. It redraws on the task service's messages.
class TaskControlPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;

private:
    void OpenShowPanel(TaskBigType group);
    void OnHandle(const TaskControlPanelMessage& message);
    // The row now shows the successor, or goes when there is none for this tab.
    void OnClaimed(SingleTaskPanel& row, int nextTaskId);
    SingleTaskPanel* FindRow(int taskId) const;

    Button btn_common = Bind("btn_common");
    Button btn_achieve = Bind("btn_achieve");
    Button btn_close = Bind("btn_close");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Node obj_commonTaskRedPoint = Bind("obj_commonTaskRedPoint");
    Node obj_achieveTaskRedPoint = Bind("obj_achieveTaskRedPoint");
    Text txt_tipsOfTask = Bind("txt_tipsOfTask");
    Scroll trans_showPanel = Bind("trans_showPanel");
    Node trans_grid = Bind("trans_grid");

    TaskBigType shownGroup = TaskBigType::None;
};
