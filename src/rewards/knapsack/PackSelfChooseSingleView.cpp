/*
 * Draws one reward of a pack and announces clicks on it. The cell does not mark itself: the panel
 * that hears the event calls OnChosenOrNot, which keeps a single cell marked at a time.
 */
#include "rewards/knapsack/PackSelfChooseSingleView.h"

#include "config/DataTable.h"
#include "rewards/items/ItemRow.h"
#include "shell/events/EventCenter.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(PackSelfChooseSingleView);

void PackSelfChooseSingleView::Init(int id, std::uint64_t count, bool forAccount) {
    itemId = id;
    num = count;
    isPublic = forAccount;
}

void PackSelfChooseSingleView::OnOpenIng() {
    const ItemSetting* item = DataTable::FindItemSetting(itemId);
    if (!item) {
        Log::Error("未知物品id：{}", itemId);
        // Closes before the click listener is added, so an unknown item can never be chosen.
        Closed();
        return;
    }
    OnChosenOrNot(false);
    txt_itemName.Set(item->name);
    tmp_itemNum.Set(std::to_string(num));
    img_icon.SetSprite(PathConstant::IconItemPath + item->uiName);

    const FitSetting* theme = ItemRow::Theme(*item);
    // Only theme cards have a frame that depends on rarity; for other items the background is
    // hidden.
    img_iconBg.SetActive(theme != nullptr);
    if (theme) img_iconBg.SetSprite(ItemRow::ThemeFrame(*theme));
    AddBtnListener(
        btn_choose, [this] { EventCenter::Call<EventDef::PackSelfChoosePanel_OnChoose>(this); }, false);
}

void PackSelfChooseSingleView::OnChosenOrNot(bool chosen) {
    obj_onChoose.SetActive(chosen);
}
