#pragma once

#include "shell/dialogs/QuestionPanel.h"

// A question with a "do not remind me" switch, which changes its setting at once, whatever the answer.
class ToggleHintPanel : public QuestionPanel {
public:
    void Init(HintData data, const std::string& toggleTxt, ToggleParam toggled);
    void OnOpenIng() override;

private:
    void OnToggle();

    Button btn = Bind("btn");
    Node obj_toggle = Bind("obj_toggle");
    Text txt_toggle = Bind("txt_toggle");
    Button btn_emptyClose = Bind("btn_emptyClose");
    ToggleParam curToggleParam = ToggleParam::OnUpgradeBookMention;
};
