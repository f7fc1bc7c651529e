/*
 * Carries out the use of a single item. UseItem makes sure that the item is directly usable and
 * held, then picks a handler by type or id. The supply handlers refuse before spending when the
 * property is already full; otherwise the item is spent first, then the effect is granted and
 * described in the result.
 */
#include "rewards/items/ItemManager.h"

#include <algorithm>

#include "config/DataTable.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemRow.h"
#include "rewards/knapsack/PackSelfChoosePanel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/chooser/Bookmanerge.h"

namespace {

// An inspiration supply gives its base amount times a factor between these.
constexpr float leastLightFactor = 0.8F;
constexpr float mostLightFactor = 1.5F;

// The result of LoseItem is not looked at, so UseItem must first have found at least one in the
// same inventory.
void SpendOne(const ItemSetting& item, bool isPublic) {
    ItemManager::Instance().LoseItem(CommonUtil::ToInt32(item.id), 1, isPublic);
}

UseItemResult Gave(AwardType type, int id, int count) {
    // A negative count would turn into a huge one when cast to unsigned, so it becomes 0.
    return {.used = true, .awards = {AwardData(type, id, static_cast<std::uint64_t>(std::max(count, 0)))}};
}

UseItemResult UseEnergySupply(const ItemSetting& item, bool isPublic) {
    const int maximum = RoleDataModel::Instance().GetRoleInfo().propertydata().maxenergy();
    if (Role::Enegy() >= maximum) {
        PanelMgr::Instance().OpenFloatWindow("体力已满！");
        return {};
    }
    SpendOne(item, isPublic);
    // Adds a whole maximum to what is left: at 30 of 100, SetEnegy is given 130 and the award says
    // 100.
    Role::SetEnegy(Role::Enegy() + maximum);
    return Gave(AwardType::Property, SettingIdConstant::Property_Strenth, maximum);
}

UseItemResult UseLightSupply(const ItemSetting& item, bool isPublic) {
    // Without HouseManage there is no maximum to compare with, so nothing is spent.
    if (!HouseManage::S || Role::Light() >= HouseManage::S->GetMaxLight()) {
        PanelMgr::Instance().OpenFloatWindow("灵感已满！");
        return {};
    }
    const std::vector<int> baseByTitle = CommonUtil::SplitCfgOneDepth(item.param);
    const int title = RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(Role::Fans));
    // The role's title picks the base, and titles past the list use its last entry: with 10, 20
    // and 30, title 5 gives 30.
    const int base = baseByTitle[std::clamp(title, 0, static_cast<int>(baseByTitle.size()) - 1)];
    // A base of 30 and a factor of 1.25 make 37.5, which is rounded up to 38.
    const int light = Arithmetic::Ceil(Random::Range(leastLightFactor, mostLightFactor) * static_cast<float>(base));
    SpendOne(item, isPublic);
    Role::SetLight(Role::Light() + light);
    Role::ChangeLight();
    return Gave(AwardType::Property, SettingIdConstant::Property_LightId, light);
}

UseItemResult OpenRedBag(const ItemSetting& item, bool isPublic) {
    const std::vector<int> range = CommonUtil::SplitCfgOneDepth(item.param);
    // If the param is a single number, it serves as both ends of the range. The floor of 0 matters
    // because the amount is passed on as an unsigned count.
    const int money = std::max(0, RandomManager::Next(range.front(), range.back() + 1));
    SpendOne(item, isPublic);
    // The money goes to the inventory the packet came from, and GetItem also adds it to Main's
    // money.
    ItemManager::Instance().GetItem(SettingIdConstant::moneyId, money, isPublic);
    return Gave(AwardType::Item, SettingIdConstant::moneyId, money);
}

}  // namespace

UseItemResult ItemManager::UseItem(int settingId, bool isPublic) {
    const ItemSetting* item = DataTable::FindItemSetting(settingId);
    if (!item || !EnumUtil::IsDirectllyUsable(ItemRow::Kind(*item))) return {};
    if (!Inventory(false) || FindItemCount(settingId, isPublic) == 0) return {};
    // Red packets are recognised by type, so one handler serves whatever their ids are; the cases
    // below go by id.
    if (ItemRow::Kind(*item) == ItemType::RedBag) return OpenRedBag(*item, isPublic);

    switch (settingId) {
        case SettingIdConstant::item_cola:
            return UseEnergySupply(*item, isPublic);
        case SettingIdConstant::item_lightPack:
            return UseLightSupply(*item, isPublic);
        case SettingIdConstant::item_themePack:
            SpendOne(*item, isPublic);
            return {.used = true, .awards = Bookmanerge::AddTheme()};
        case SettingIdConstant::item_selfChooseThemePack:
            // The window gives the reward, and shows it.
            SpendOne(*item, isPublic);
            // The param and description are handed to the window, and the empty result leaves the
            // caller no award to show.
            PanelMgr::Instance().OpenPanel<PackSelfChoosePanel>(PanelParentType::None, item->param, item->des);
            return {};
        default:
            Log::Warning("没有实现功能为什么要提供产出呢:{}", item->name);
            return {.used = true};
    }
}
