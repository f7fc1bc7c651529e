/*
 * Fills a treasure's cell. Name, icon and rarity are set once on opening from the setting, while
 * Refresh redraws the stars and the fading from the role's record and can be called again whenever
 * that changes.
 */
#include "rewards/treasures/TreasureSingleView.h"

#include "config/DataTable.h"
#include "records/PublicData.pb.h"
#include "rewards/treasures/TreasureDetailPanel.h"
#include "rewards/treasures/TreasureRules.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(TreasureSingleView);

void TreasureSingleView::OnOpenIng() {
    node.SetNumber("rarity", CommonUtil::ToInt32(curSetting->rarity));
    tmp_name.Set(curSetting->name);
    icon.SetSprite(PathConstant::IconItemPath + curSetting->iconName);
    Refresh();
    AddBtnListener(btn,
                   [this] { PanelMgr::Instance().OpenPanel<TreasureDetailPanel>(PanelParentType::None, *curSetting); });
}

int TreasureSingleView::GetSettingId() const {
    return CommonUtil::ToInt32(curSetting->id);
}

void TreasureSingleView::Refresh() {
    constexpr float nonExsistedAlphVal = 0.4F;
    const RoleData::TreasureData* treasure = RoleManager::Instance().FindExistedTreasureById(GetSettingId());
    // A treasure without a record is treated like one at level -1.
    const int level = treasure ? std::min(treasure->curlevel(), TreasureRules::topLevel) : -1;
    // Clearing first keeps a repeated refresh from adding a second set of stars.
    PanelMgr::Instance().ClearStars(trans_grid_levelstar);
    PanelMgr::Instance().CreateStars(level, trans_grid_levelstar, TreasureRules::starsInARow);
    // Level 0 is already composed, so it shows at full strength though it has no stars.
    icon.SetAlpha(level < 0 ? nonExsistedAlphVal : 1);
}
