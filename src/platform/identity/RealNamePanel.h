#pragma once

#include "shell/panels/PanelBase.h"

// The form of the real-name check. EventDef::CloseRealNamePanel closes it.
class RealNamePanel : public PanelBase {
public:
    void OnOpenIng() override;
    // Forgets what was typed.
    void Clear() override;

private:
    void OnSubmit();

    Input inputField_name = Bind("inputField_name");
    Input inputField_ID = Bind("inputField_ID");
    Button btn_submit = Bind("btn_submit");
    Button btn_quit = Bind("btn_quit");
    Button btn_clearNameField = Bind("btn_clearNameField");
    Button btn_clearIdField = Bind("btn_clearIdField");
    Toggle btn_agree = Bind("btn_agree");
    Button btn_openAgreement = Bind("btn_openAgreement");
};
