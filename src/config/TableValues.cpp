/*
 * Works out single values from the current store: ids, levels, costs and times. Each function
 * finds its rows by scanning a table or through a Find function, then converts the text columns to
 * numbers on every call. A failed search gives a fallback instead of an error, and the fallback
 * differs by function, so callers must know which one to expect.
 */
#include <algorithm>
#include <limits>

#include "config/TableStore.h"
#include "engine/core/Log.h"

namespace DataTable {
namespace {

using CommonUtil::ToInt32;

constexpr int unaffordableCost = 999;
constexpr int unknownFurnitureLevel = 999;

}  // namespace

int FindSettingIdByName(std::string_view itemName) {
    const ItemSetting* item = Store().item.First(Where(&ItemSetting::name, itemName));
    return item ? ToInt32(item->id) : -1;
}

int GetActivityClassifyTypeByActivityName(std::string_view name) {
    const ActivitySetting* activity = Store().activity.First(Where(&ActivitySetting::name, name));
    return activity ? ToInt32(activity->ActivityClassifyType) : 0;
}

int GetNetIdBySettingId(int siteId) {
    const BookNetSetting* site = FindBookNet(siteId);
    // The result is the row's position counted from 1, not its id: the third site gives 3. The
    // subtraction is valid only while site points into this very list.
    return site ? static_cast<int>(site - BookNetList().data()) + 1 : -1;
}

int FindRecommendNetLevelByStarCount(int stars) {
    for (const BookNetSetting& site : BookNetList()) {
        const std::vector<int> range = CommonUtil::SplitCfgOneDepth(site.recommendCapacity);
        // The upper bound is exclusive, so with the ranges 0 to 10 and 10 to 20, ten stars fall in
        // the second. The first matching row wins, and a range with fewer than two values is
        // passed over.
        if (range.size() >= 2 && range[0] <= stars && stars < range[1]) return ToInt32(site.level);
    }
    return 0;
}

std::string FindNetNameByLevel(int level) {
    constexpr std::string_view separator = "、";
    std::string names;
    // A separator follows every name, and the loop below strips the trailing ones: "A、B、" becomes
    // "A、B".
    for (const BookNetSetting* site : FindNetListByLevel(level)) names.append(site->name).append(separator);
    while (names.ends_with(separator)) names.resize(names.size() - separator.size());
    return names;
}

int GetMaxNetLevel() {
    // Also the result when there are no sites.
    int highest = std::numeric_limits<int>::min();
    for (const BookNetSetting& site : BookNetList()) highest = std::max(highest, ToInt32(site.level));
    return highest;
}

int GetGoldFingerUpgradeCostByIdAndCurLevel(int id, int curLevel) {
    const GoldFingerSetting* ability = FindGoldFingerSettingById(id);
    if (!ability) {
        engine::Log::Error("没有找到对应金手指，id为:{}", id);
        return unaffordableCost;
    }
    const std::vector<int> costs = CommonUtil::SplitCfgOneDepth(ability->upgradeCost);
    // Levels count from 0, so costs[0] pays for leaving level 0. With three costs, level 3 has no
    // entry and is refused.
    if (curLevel < 0 || curLevel >= std::ssize(costs)) {
        engine::Log::Error("金手指没有这一级的升级消耗，id为:{}，等级为:{}", id, curLevel);
        return unaffordableCost;
    }
    return costs[curLevel];
}

int FindFurnitureUpdateRequiredTimeById(int id) {
    const FurnitureSetting* furniture = FindFurnitureSetting(id);
    return furniture ? ToInt32(furniture->requiredTime) : 0;
}

// Levels 1, 2 and 3 that need house levels 1, 2 and 4 give 2 in a level 3 house. If the house
// allows none of them, the lowest level is returned, and a name without rows gives
// unknownFurnitureLevel.
int GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel(std::string_view name, int houseLevel) {
    int lowest = unknownFurnitureLevel;
    int highestAllowed = -1;
    for (const FurnitureSetting* row : Store().furniture.All(Where(&FurnitureSetting::name, name))) {
        const int level = ToInt32(row->level);
        lowest = std::min(lowest, level);
        if (ToInt32(row->houseLevel) <= houseLevel) highestAllowed = std::max(highestAllowed, level);
    }
    return highestAllowed >= 0 ? highestAllowed : lowest;
}

}  // namespace DataTable
