#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// Changes the pen name, for a rewarded video or a coupon.
class RenamePanel : public PanelBase {
public:
    void Init();
    void OnOpenIng() override;

private:
    void CheckNameOnInput(const std::string& name);
    void OnConfirm();
    void Rename(const std::string& name);
    void ResetRoleName();

    Input nameInputField = Bind("nameInputField");
    Text txt_tips = Bind("txt_tips");
    Text txt_oldName = Bind("txt_oldName");
    Image img_head = Bind("img_head");
    Node obj_txtWithADImg = Bind("obj_txtWithADImg");
    Node obj_txtWithoutADImg = Bind("obj_txtWithoutADImg");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_rdmName = Bind("btn_rdmName");
    Button btn_confirm = Bind("btn_confirm");
    std::string confirmedName;  // Checked, and waiting for its video.
};
