/*
 * Shows a stack's description, left blank when its id is not in the item table, above a cell that
 * Init creates in the grid and Clear closes again.
 */
#include "rewards/knapsack/ItemTipsPanel.h"

#include "config/DataTable.h"
#include "records/RoleInfo.pb.h"
#include "shell/helpers/CellFactories.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(ItemTipsPanel);

void ItemTipsPanel::Init(const RoleData::ItemData& itemData) {
    const ItemSetting* item = DataTable::FindItemSetting(itemData.settingid());
    txt_tipsComponent.Set(item ? item->des : "");
    UIUtil::CreateSingleItemView(grid_tipsPro, itemData, false, false);
}

void ItemTipsPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_closeTips, [this] { Close(); });
}

void ItemTipsPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(grid_tipsPro);
}
