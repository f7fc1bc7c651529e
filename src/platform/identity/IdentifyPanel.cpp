/*
 * Marks the role identified and closes once a name is present and the ID number passes the
 * on-device check; a refusal returns early with a message and leaves role and panel as they were.
 */
#include "platform/identity/IdentifyPanel.h"

#include "platform/identity/RealNameAuthentication.h"
#include "records/RoleDataModel.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(IdentifyPanel);

void IdentifyPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_confirm, [this] { Confirm(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    AddBtnListener(btn_close, [this] { Close(); });
}

void IdentifyPanel::Clear() {
    input_name.Set("");
    input_num.Set("");
}

void IdentifyPanel::Confirm() {
    PanelMgr& panels = PanelMgr::Instance();
    if (input_name.Get().empty()) return panels.OpenFloatWindow("请输入姓名");
    if (!RealNameAuthentication::CheckIDCard18(input_num.Get())) return panels.OpenFloatWindow("请输入正确的身份证号");

    Log::Info("实名认证成功");
    panels.OpenFloatWindow("实名认证成功");
    // Set before the event, so a listener that reads the role already finds it identified.
    RoleDataModel::Instance().SetIdentify(true);
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::HideIdentifyBtn});
    Close();
}
