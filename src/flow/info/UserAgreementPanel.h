#pragma once

#include "shell/panels/PanelBase.h"

// The user agreement, on two pages. It does not stop game time.
class UserAgreementPanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    void ShowPage(bool first);

    Button btn_close = Bind("btn_close");
    Button btn_nextPage = Bind("btn_nextPage");
    Button btn_prePage = Bind("btn_prePage");
    Node trans_page1 = Bind("trans_page1");
    Node trans_page2 = Bind("trans_page2");
};
