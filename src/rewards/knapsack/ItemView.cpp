/*
 * Draws a stack from its own copy and answers clicks on it. The copy changes through Init or
 * SetItemData, and neither redraws, so RefreshShow must follow a SetItemData. A click opens the
 * handling panel for a knapsack cell and a tip for other cells.
 */
#include "rewards/knapsack/ItemView.h"

#include "config/DataTable.h"
#include "rewards/awards/AwardData.h"
#include "rewards/knapsack/ItemHandlePanel.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/OpenUIManager.h"

REGISTER_COMPONENT(ItemView);

void ItemView::Init(const RoleData::ItemData& data, bool fromKnapsack, bool isPublic) {
    itemData = data;
    viewdFromKnapsack = fromKnapsack;
    fromPublicKnapsack = isPublic;
}

void ItemView::OnOpenIng() {
    RefreshShow();
    AddBtnListener(
        btn, [this] { OnClick(); }, false);
}

void ItemView::RefreshShow() {
    Clear();
    OpenUIManager::SetIconImage(img_icon, AwardType::Item, itemData.settingid());
    const ItemSetting* item = DataTable::FindItemSetting(itemData.settingid());
    txt_itemName.Set(item ? item->name : "");
    ShowCount();
}

void ItemView::ShowCount() {
    // A single item shows no number; the count appears from 2 up.
    tmp_count.SetActive(itemData.count() > 1);
    tmp_count.Set(UIUtil::ShowBigCount(itemData.count()));
}

void ItemView::OnClick() {
    if (viewdFromKnapsack) {
        // The panel gets the id rather than the stack, and asks ItemManager for current counts
        // itself.
        PanelMgr::Instance().OpenPanel<ItemHandlePanel>(PanelParentType::None, itemData.settingid(),
                                                        fromPublicKnapsack);
    } else {
        AwardData(AwardType::Item, itemData.settingid(), itemData.count()).ShowTips(node);
    }
}
