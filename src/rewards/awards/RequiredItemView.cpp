#include "rewards/awards/RequiredItemView.h"

#include "rewards/awards/AwardData.h"
#include "shell/display/UIUtil.h"
#include "shell/pools/OpenUIManager.h"

REGISTER_COMPONENT(RequiredItemView);

void RequiredItemView::Init(int itemId, std::uint64_t required, std::uint64_t held) {
    settingId = itemId;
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
    tmp_count.Set(UIUtil::ShowBigCount(holdingCount) + "/" + UIUtil::ShowBigCount(requiredCount));
    node.SetFlag("lacking", holdingCount < requiredCount);
}
