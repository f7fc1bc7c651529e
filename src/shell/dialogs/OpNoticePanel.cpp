/*
 * Shows a message and, on confirmation, raises the event that Init was given by name.
 */
#include "shell/dialogs/OpNoticePanel.h"

#include "shell/events/EventMgr.h"

REGISTER_COMPONENT(OpNoticePanel);

void OpNoticePanel::Init(const std::string& message, const std::string& eventName, int eventArg) {
    txt_msg.Set(message);
    sureFunName = eventName;
    arg = eventArg;
}

void OpNoticePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_back, [this] { Close(); });
    // The name and argument are members read at the press, so they must stay unchanged until then.
    AddBtnListener(btn_sure, [this] { RunThenClose([this] { EventMgr::Instance().DoEvent(sureFunName, arg); }); });
}
