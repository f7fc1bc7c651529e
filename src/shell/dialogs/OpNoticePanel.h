#pragma once

#include "shell/panels/PanelBase.h"

// Asks before a save slot is deleted or overwritten. Confirming raises the named event of EventMgr with the slot.
class OpNoticePanel : public PanelBase {
public:
    void Init(const std::string& message, const std::string& eventName, int eventArg);
    void OnOpenIng() override;

private:
    Text txt_msg = Bind("Msg");
    Button btn_sure = Bind("SurBtn");
    Button btn_back = Bind("BackBtn");
    std::string sureFunName;
    int arg = 0;
};
