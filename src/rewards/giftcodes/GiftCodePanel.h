#pragma once

#include "shell/panels/PanelBase.h"

// Redeems a gift code, once for each account. The items go to the role in play.
class GiftCodePanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    void CheckTheCode();

    Button btn_confirm = Bind("btn_confirm");
    Button btn_cancel = Bind("btn_cancel");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Input input_code = Bind("input_code");
};
