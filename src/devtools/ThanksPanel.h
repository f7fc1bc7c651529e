#pragma once

#include "shell/panels/PanelBase.h"

struct CloudObject;

// The credits, with a field for secret codes. Game time stands still while it is open.
class ThanksPanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    void SendTheCode();
    void CheckGMCode(const CloudObject* codes);

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Input inputF_code = Bind("inputF_code");
    Button btn_send = Bind("btn_send");
    Scroll trans_Scroll = Bind("trans_Scroll");
};
