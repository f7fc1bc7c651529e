/*
 * Declares the newcomer task window, which binds its controls by name and draws them from a task
 * row that it does not own.
 */
#pragma once

#include "shell/panels/PanelBase.h"

struct TaskSetting;

// The current task of the newcomer chain, with the way to it and its reward.
class NewComerTaskPanel : public PanelBase {
public:
    // Keeps the address of the row, which must outlive the panel.
    void Init(const TaskSetting& task);
    void OnOpenIng() override;
    void Clear() override;

private:
    void ShowTask();
    void Claim();
    void Go();
    void OpenWalkThrough();

    Image img_editor = Bind("img_editor");
    // The text is the name to bind to and can differ from the member's, as here.
    Image img_icon = Bind("img_taskIcon");
    Text txt_name = Bind("txt_taskName");
    Text txt_des = Bind("txt_des");
    Text txt_process = Bind("txt_process");
    Image img_processBar = Bind("img_processBar");
    Node obj_toggle = Bind("obj_toggle");
    Node trans_awardGrid = Bind("trans_awardGrid");
    Button btn_getAward = Bind("btn_getAward");
    Button btn_go = Bind("btn_go");
    Button btn_walkTrough = Bind("btn_walkTrough");
    Node img_walkTroughRedPoint = Bind("img_walkTroughRedPoint");
    Button btn_close = Bind("btn_close");
    Button btn_emptyClose = Bind("btn_emptyClose");

    // Null until Init; ShowTask, Claim and Go use it without a check.
    const TaskSetting* setting = nullptr;
};
