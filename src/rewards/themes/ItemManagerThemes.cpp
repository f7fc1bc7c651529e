#include "rewards/items/ItemManager.h"

#include "engine/core/Log.h"

RoleData::ThemeData* ItemManager::GetThemeData(int /*themeId*/) {
    engine::NotBuilt();
    return nullptr;
}

int ItemManager::FindThemeCanReachLevel(const RoleData::ItemData& /*card*/, const FitSetting& /*theme*/) {
    engine::NotBuilt();
    return 0;
}

ThemeLevelRange ItemManager::FindCurThemeLevelRangeCount(const RoleData::ItemData& /*card*/, int /*themeId*/,
                                                         int /*level*/) {
    engine::NotBuilt();
    return {};
}

int ItemManager::ThemeUpgradeConsume(const RoleData::ItemData& /*card*/, const FitSetting& /*theme*/) {
    engine::NotBuilt();
    return 0;
}

void ItemManager::UpgradeTheme(const FitSetting& /*theme*/, const RoleData::ItemData& /*card*/, int /*starCount*/) {
    engine::NotBuilt();
}

int ItemManager::GetFitStar(int /*fitId*/, int /*typeId*/) {
    engine::NotBuilt();
    return 0;
}

int ItemManager::GetFitStarByAllTheme(int /*mainFitId*/, int /*typeId*/, const std::vector<int>& /*subThemeIds*/) {
    engine::NotBuilt();
    return 0;
}

int ItemManager::GetFitStarByAllThemeAndSubThemeToChoose(int /*mainFitId*/, int /*typeId*/, int /*candidateId*/,
                                                         const std::vector<int>& /*subThemeIds*/) {
    engine::NotBuilt();
    return 0;
}

std::string ItemManager::GetThemeRarity(ThemeRarity /*rarity*/) {
    engine::NotBuilt();
    return {};
}

std::string ItemManager::GetBookTypeNameByIndex(int /*index*/) {
    engine::NotBuilt();
    return {};
}
