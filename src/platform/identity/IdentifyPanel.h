#pragma once

#include "shell/panels/PanelBase.h"

// Checks a resident ID number on the device and marks the role as identified. Nothing typed is stored or sent.
class IdentifyPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;

private:
    void Confirm();

    Button btn_confirm = Bind("btn_confirm");
    Input input_name = Bind("input_name");
    Input input_num = Bind("input_num");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
};
