/*
 * Splits the themes by the player's cards: those whose card is held, less the ones already in the
 * given list, and those whose card is missing.
 */
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/util/CommonUtil.h"

using namespace RuleContext;

std::vector<const FitSetting*> RoleManager::UnlockedFitSetting(const std::vector<int>& subbedThemeIdList) {
    std::vector<const FitSetting*> themes;
    for (const RoleData::ItemData* card : ItemManager::Instance().FindMyTypeItemList(ItemType::Theme)) {
        const int themeId = CommonUtil::ToInt32(OrBlank(DataTable::FindItemSetting(card->settingid())).param);
        // An index of 0 or more means the theme is already in the list.
        if (IndexOf(subbedThemeIdList, themeId) >= 0) continue;
        // Ids without a setting are skipped, so the result holds no null pointers.
        if (const FitSetting* theme = DataTable::FindFitSetting(themeId)) themes.push_back(theme);
    }
    return themes;
}

std::vector<const FitSetting*> RoleManager::LockedFitSettingList() {
    std::vector<const FitSetting*> themes;
    for (const ItemSetting* card : DataTable::TypeItemList(ItemType::Theme)) {
        // Ownership goes by the card's item id, while the theme is found through its param.
        if (ItemManager::Instance().CheckIfHaveItemBySettingId(CommonUtil::ToInt32(card->id))) continue;
        if (const FitSetting* theme = DataTable::FindFitSetting(CommonUtil::ToInt32(card->param))) {
            themes.push_back(theme);
        }
    }
    return themes;
}
