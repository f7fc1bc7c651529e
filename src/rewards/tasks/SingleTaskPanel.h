#pragma once

#include "shell/panels/PanelBase.h"

struct TaskSetting;

// One row of the task window: a task, its progress, its rewards and the button that claims them.
class SingleTaskPanel : public PanelBase {
public:
    void Init(const TaskSetting& task);
    void OnOpenIng() override;
    void Clear() override;

    // Redraws the row, for its own task or for the successor that takes its place.
    void UpdateShow(const TaskSetting& task);
    int TaskId() const;

private:
    Image img_icon = Bind("img_taskIcon");
    Text txt_name = Bind("txt_taskName");
    Text txt_detail = Bind("txt_detail");
    Image img_processBar = Bind("img_processBar");
    Text txt_process = Bind("txt_process");
    Node trans_grid = Bind("trans_awards");
    Button btn_getReward = Bind("btn_getReward");
    Node trans_noAccomplish = Bind("trans_noAccomplish");
    Node obj_redPoint = Bind("obj_redPoint");

    const TaskSetting* taskSetting = nullptr;
};
