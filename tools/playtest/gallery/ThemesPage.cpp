/*
 * A new serial is given a hand of theme cards and some money, and the page then walks through the
 * knapsack, an upgrade and the choice of a sub-theme. Cards and money come before the windows that
 * show them.
 */
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "shell/panels/PanelMgr.h"
#include "writing/themes/SubThemeChosenPanel.h"
#include "writing/themes/ThemeUpgradePanel.h"

namespace {

// Cards of several rarities, one of them ready for its next level.
void HoldCards() {
    ItemManager& items = ItemManager::Instance();
    // Card 20001, with nine copies, is the one the page goes on to upgrade.
    for (const auto& [item, copies] : {std::pair{20001, 9}, {20002, 1}, {20009, 3}, {20013, 2}, {20016, 1}, {20018, 1}})
        items.GetItem(item, copies, false);
}

}  // namespace

GALLERY_PAGE(themes) {
    Setups::StartSerial({.theme = 10001});
    HoldCards();
    Main::SetMoney(50'000);
    Player::Tap("btn_Knapsack");
    Player::Tap("btn_themeTag");
    Player::Wait(0.5F);
    Gallery::Shot("knapsack");
    // HoldCards has to run first, since the item found is dereferenced at once. The panel is
    // opened with this copy.
    const RoleData::ItemData campus = *ItemManager::Instance().FindItemBySettingId(20001, false);
    PanelMgr::Instance().OpenPanel<ThemeUpgradePanel>(PanelParentType::None, *DataTable::FindFitSetting(10001), campus);
    Player::Wait(0.6F);
    Gallery::Shot("upgrade");
    Player::Tap("btn_upgrade");
    Player::Wait(0.7F);
    Gallery::Shot("upgrading");
    Player::Wait(3);
    Player::Tap("btn_close");
    Player::Wait(0.3F);
    Player::Tap("btn_emptyClose");

    RoleDataModel::Instance().GetBookData().add_subthemeidlist(10009);
    PanelMgr::Instance().OpenPanel<SubThemeChosenPanel>(PanelParentType::None);
    Player::Wait(0.6F);
    Gallery::Shot("sub-theme");
}
