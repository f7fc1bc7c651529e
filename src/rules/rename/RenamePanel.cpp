/*
 * Takes a new pen name, checks it on input and again on confirmation, and applies it when the ad
 * reward arrives. OnConfirm asks the player, Rename keeps the name and requests the ad, and the
 * ResetRoleName event finally writes it to Role::Name. The kept name links these steps: without
 * one, the event changes nothing.
 */
#include "rules/rename/RenamePanel.h"

#include "platform/ads/ADController.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/PenName.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"

REGISTER_COMPONENT(RenamePanel);

namespace {

constexpr Color refusedColor{149, 15, 15};
constexpr Color acceptedColor{3, 118, 0};

const char* Verdict(PenName::Fault fault) {
    switch (fault) {
        case PenName::Fault::TooLong:
            return "名字不可用：超过七个字";
        case PenName::Fault::Banned:
            return "名字不可用：含有屏蔽词";
        case PenName::Fault::NotChinese:
            return "名字不可用：包含非中文";
        case PenName::Fault::Empty:
            return "名字不可用：名字不能为空";
        case PenName::Fault::None:
            break;
    }
    return "恭喜，名字可用！";
}

}  // namespace

void RenamePanel::Init() {
    // The reward may come after the dialog has closed.
    EventCenter::AddListener<EventDef::ResetRoleName>(this, [this] { ResetRoleName(); });
    // Exactly one of the two labels is visible, depending on the censored flag.
    obj_txtWithADImg.SetActive(Game::Instance().censored);
    obj_txtWithoutADImg.SetActive(!Game::Instance().censored);
}

void RenamePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_rdmName, [this] { nameInputField.Set(RoleManager::Instance().RandomPenName()); });
    AddBtnListener(btn_confirm, [this] { OnConfirm(); });

    // The field is emptied before the change handler is attached and the tip is cleared below, so
    // the panel opens without a verdict on an empty name.
    nameInputField.Set("", false);
    nameInputField.OnChanged(WhileOpen(), [this](const std::string& name) { CheckNameOnInput(name); });
    // The filter limits bytes while the check limits characters. Eight Latin letters therefore
    // pass here, and CheckNameOnInput then shows them as too long.
    nameInputField.SetFilter(WhileOpen(), [](const std::string& text, char32_t added) {
        if (PenName::HasRoomFor(text, added)) return true;
        Tongzhi::S->CreatTongzhi("名字最多七个字");
        return false;
    });
    txt_tips.Set("");
    txt_oldName.Set(Role::Name);
    img_head.SetSprite(PathConstant::GetGenderedRoleFolderPath() + "ui_touxiang");
}

void RenamePanel::CheckNameOnInput(const std::string& name) {
    const PenName::Fault fault = PenName::FindFault(name);
    txt_tips.Set(Verdict(fault));
    txt_tips.SetColor(fault == PenName::Fault::None ? acceptedColor : refusedColor);
}

void RenamePanel::OnConfirm() {
    const std::string name = nameInputField.Get();
    // Checked again, because the tip alone does not block the button and an untouched field has
    // not been checked at all.
    if (const auto fault = PenName::FindFault(name); fault != PenName::Fault::None) {
        Tongzhi::S->CreatTongzhi(PenName::Refusal(fault));
        return;
    }
    PanelMgr::Instance().OpenAdvertisementHint("确定要将笔名重命为：" + name + "吗？",
                                               WhileOpen().Guard([this, name] { Rename(name); }), {}, "确认更改",
                                               "取消");
}

void RenamePanel::Rename(const std::string& name) {
    // Kept before the ad is requested, because the reward event carries no name.
    confirmedName = name;
    ADController::S->UserOptToWatchAd(ADRewardType::ResetRoleName, "重随", "_重新设置玩家名字", FreeADItemType::Rename);
}

void RenamePanel::ResetRoleName() {
    if (confirmedName.empty()) return;
    // Taking the name also empties the field, so a second reward event finds nothing to apply.
    // Role::Name is set before the event below, whose listeners can then read the new name.
    Role::Name = std::exchange(confirmedName, {});
    EventCenter::Call<EventDef::OnRoleNameChanged>();
    if (IsOpen()) Close();
}
