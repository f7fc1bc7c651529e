/*
 * Shows the item whose id Init stored and spends it through ItemManager when the use button is
 * pressed. Init has to come before OnOpenIng, which reads that id at once. Use draws on the
 * inventory the item was opened from, then either refreshes the count or closes the panel.
 */
#include "rewards/knapsack/ItemHandlePanel.h"

#include "config/DataTable.h"
#include "rewards/items/ItemManager.h"
#include "rewards/items/ItemRow.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(ItemHandlePanel);

void ItemHandlePanel::Init(int settingId, bool isPublic) {
    itemSettingId = settingId;
    fromPublicKnapsack = isPublic;
}

void ItemHandlePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_use, [this] { Use(); });
    ShowItem();
    ShowCount();
}

void ItemHandlePanel::ShowItem() {
    const ItemSetting* item = DataTable::FindItemSetting(itemSettingId);
    if (!item) return;
    txt_itemName.Set(item->name);
    txt_itemDes.Set(item->des);
    txt_itemType.Set(EnumUtil::ToChinese(ItemRow::Kind(*item)));
    img_itemIcon.SetSprite(PathConstant::IconItemPath + item->uiName);
    btn_use.SetActive(EnumUtil::IsDirectllyUsable(ItemRow::Kind(*item)));
}

void ItemHandlePanel::ShowCount() {
    ItemManager& items = ItemManager::Instance();
    // The total spans both inventories: 2 held by the role and 3 by the account show as 5.
    txt_holdCount.Set(fmt::format(
        "拥有数量：{}", items.FindItemCount(itemSettingId, false) + items.FindItemCount(itemSettingId, true)));
}

void ItemHandlePanel::Use() {
    const UseItemResult result = ItemManager::Instance().UseItem(itemSettingId, fromPublicKnapsack);
    if (!result.awards.empty()) {
        PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, result.awards);
    }
    // Asks just the inventory that Use draws on, so the panel closes when that one runs out, even
    // if the other still holds some.
    if (ItemManager::Instance().FindItemCount(itemSettingId, fromPublicKnapsack) > 0) {
        ShowCount();
    } else {
        Close();
    }
}
