/*
 * Fills a pooled reward cell with its icon, count, bonus mark and theme frame. SetAwardData must
 * come before InitView, which reads the stored award. The cell may have shown another reward
 * earlier, so InitView sets or hides each of these parts anew.
 */
#include "rewards/awards/SingleAwardView.h"

#include "config/DataTable.h"
#include "rewards/items/ItemRow.h"
#include "shell/pools/OpenUIManager.h"
#include "shell/util/PathConstant.h"
#include "shell/util/SettingIdConstant.h"

REGISTER_COMPONENT(SingleAwardView);

namespace {

// An activity's picture and the fans' icon are drawn a size up; the template leaves them room.
constexpr float kEnlargedIcon = 1.2F;
constexpr float kPlainIcon = 1;

}  // namespace

void SingleAwardView::InitView(float scale) {
    node.SetScale(scale);
    ShowIcon();
    // A count of 1 is left unwritten; any other count, 0 included, is shown.
    tmp_count.SetActive(awardData.awardCount != 1);
    tmp_count.Set(std::to_string(awardData.awardCount));
    tmp_additional.SetActive(awardData.isAdditional);
    ShowThemeCard();
    AddBtnListener(btn, [this] { awardData.ShowTips(node); });
}

void SingleAwardView::ShowIcon() {
    if (awardData.iconName.empty()) {
        OpenUIManager::SetIconImage(img_icon, awardData.awardType, awardData.awardId);
        img_icon.SetScale(awardData.awardId == SettingIdConstant::Property_FansId ? kEnlargedIcon : kPlainIcon);
    } else {
        img_icon.SetSprite(PathConstant::IconActivityPath + awardData.iconName);
        img_icon.SetScale(kEnlargedIcon);
    }
}

void SingleAwardView::ShowThemeCard() {
    // Only an item can have a theme. The id of any other kind is not looked up here, since it
    // could match an unrelated item.
    const ItemSetting* item =
        awardData.awardType == AwardType::Item ? DataTable::FindItemSetting(awardData.awardId) : nullptr;
    const FitSetting* theme = item ? ItemRow::Theme(*item) : nullptr;
    txt_name.Set(theme ? theme->themeName : "");
    img_iconBg.SetActive(theme != nullptr);
    if (theme) img_iconBg.SetSprite(ItemRow::ThemeFrame(*theme));
}
