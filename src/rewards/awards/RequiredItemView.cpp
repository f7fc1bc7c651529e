/*
 * Shows one upgrade cost as an icon with the held and required counts. Init only stores the
 * values, so it must run before OnOpenIng draws them, and a later Init needs a RefreshShow to
 * appear.
 */
#include "rewards/awards/RequiredItemView.h"

#include "config/DataTable.h"
#include "rewards/awards/AwardData.h"
#include "rewards/items/ItemRow.h"
#include "shell/display/UIUtil.h"
#include "shell/pools/OpenUIManager.h"

REGISTER_COMPONENT(RequiredItemView);

namespace {

// A house deed is drawn larger than the other costs; the template leaves it room.
constexpr float kDeedIcon = 2.3F;
constexpr float kCostIcon = 1.5F;

}  // namespace

void RequiredItemView::Init(int itemId, std::uint64_t required, std::uint64_t held) {
    settingId = itemId;
    curItemSetting = DataTable::FindItemSetting(itemId);
    requiredCount = required;
    holdingCount = held;
}

void RequiredItemView::OnOpenIng() {
    RefreshShow();
    AddBtnListener(
        btn, [this] { AwardData(AwardType::Item, settingId, requiredCount).ShowTips(node); }, false);
}

void RequiredItemView::RefreshShow() {
    img_icon.SetSprite("");
    OpenUIManager::SetIconImage(img_icon, AwardType::Item, settingId);
    const bool deed = curItemSetting && ItemRow::Kind(*curItemSetting) == ItemType::HousePaper;
    img_icon.SetScale(deed ? kDeedIcon : kCostIcon);
    tmp_count.Set(UIUtil::ShowBigCount(holdingCount) + "/" + UIUtil::ShowBigCount(requiredCount));
    // The exact counts are compared, not the texts shown. Holding just enough, such as 5 of 5, is
    // not lacking.
    node.SetFlag("lacking", holdingCount < requiredCount);
}
