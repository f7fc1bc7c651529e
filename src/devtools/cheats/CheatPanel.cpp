/*
 * Wires the buttons that the cheat panels have in common and runs the energy refill. Opening binds
 * the shared groups first and then calls BindOwnButtons for the derived panel's own. Tools work at
 * any time, while cheats go through a check for a loaded role.
 */
#include "devtools/cheats/CheatPanel.h"

#include "devtools/UIHider.h"
#include "devtools/cheats/Cheats.h"
#include "devtools/cheats/TestPanel.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/CommonUtil.h"

namespace {

constexpr int energyPerRefill = 100;
constexpr float addEntergyTimer = 1;  // Seconds before the refill begins.

}  // namespace

void CheatPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // Leaves before any button is bound, so outside debug mode no cheat can be reached from here.
    if (!Game::Instance().isDebugPack) return Close();

    // Hides the node instead of closing the panel; UIHider shows the same panel again while it is
    // still open.
    BindTool("btn_close", [this] { node.SetActive(false); });
    BindTool("btn_openTestPanel", [] { PanelMgr::Instance().OpenPanel<TestPanel>(PanelParentType::None); });
    BindTool("btn_hideAndShowUI", [] {
        if (UIHider* hider = Scene::Find("Canvas").Get<UIHider>()) hider->HideAndShowUI();
    });
    BindCheat("btn_chuban", Cheats::OnChuBanStatus);
    BindCheat("btn_TV", Cheats::OnTVStatus);
    BindCheat("btn_houseAccomplish", Cheats::OnHouseUp);
    BindCheat("btn_furnitureAccomplish", Cheats::OnJiaJuUp);
    BindRoleButtons();
    BindItemButtons();
    BindOwnButtons();
}

void CheatPanel::BindRoleButtons() {
    BindCheat("btn_getStrength", [this] { OnGetStrength(); });
    BindCheat("btn_getLight", [] { Role::SetLight(Role::Light() + 10'000); });
    BindCheat("btn_getgold", [] { Main::AddMoney(100'000'000); });
    BindCheat("btn_fans", [] { Role::Fans += 500'000; });
    BindCheat("btn_jumpMoonEnd", [] { Main::Day = 30; });
    for (int index = 0; index < Role::skillCount; ++index) {
        // Button names count from 1 and skills from 0, so btn_skill1 raises skill 0.
        BindCheat(fmt::format("btn_skill{}", index + 1), [index] { Cheats::AddSkill(index); });
    }
}

void CheatPanel::BindItemButtons() {
    using CommonUtil::ToInt32, CommonUtil::ToUInt64;
    BindCheat("btn_freeAD", Cheats::OnGetFreeAD);
    BindCheat("btn_getTheme", Cheats::OnGetTheme);
    BindCheat("btn_getItem", [this] {
        // The false selects the role's own items, not the account-wide ones; LoseItem below does
        // the same.
        ItemManager::Instance().GetItem(ToInt32(input_getItemId.Get()), ToUInt64(input_getItemCount.Get()), false);
    });
    BindCheat("btn_loseItem", [this] {
        ItemManager::Instance().LoseItem(ToInt32(input_loseItemId.Get()), ToUInt64(input_loseItemCount.Get()), false);
    });
}

void CheatPanel::BindTool(const std::string& name, Action action) {
    AddBtnListener(Bind(name), std::move(action));
}

void CheatPanel::BindCheat(const std::string& name, Action action) {
    BindTool(name, [action = std::move(action)] {
        // Checked at each press, not when binding, so buttons bound on the title start to work
        // once a role is loaded.
        if (RoleDataModel::Instance().InitOk) action();
    });
}

void CheatPanel::OnGetStrength() {
    Role::SetEnegy(Role::Enegy() + energyPerRefill);
    addEnergy = true;
}

void CheatPanel::Update() {
    if (!addEnergy) return;
    addEntergyTime += Frame::Delta();
    // The clock is not set back, so after the first second each frame asks for another 100; at 60
    // frames a second that makes 6,000.
    if (addEntergyTime >= addEntergyTimer) Role::SetEnegy(Role::Enegy() + energyPerRefill);
}
