/*
 * Keeps the skill points of the gold finger, an ability system that is unlocked once and then
 * upgraded level by level. The public record holds a spendable balance, a running total of points
 * received and a list of abilities with their levels. Unlocking fills both counts, upgrading moves
 * points from the balance into a level, and the return method turns all levels back into points.
 * Prices and gains come from the settings table by current level, and panels learn of changes
 * through events.
 */
#include "records/RecordList.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

using namespace RuleContext;

namespace {

constexpr int welcomePoints = 5;
constexpr double fansToUnlock = 20000;
constexpr std::array upgradeCosts{2, 4, 6, 8, 12};
constexpr int unaffordable = 999;

// A reference into the live public data, so the setters below change the role's record directly.
RoleData::GoldFingerData& GoldFingerRecord() {
    return *RoleDataModel::Instance().GetPublicData().mutable_goldfingerdata();
}

std::vector<int> GainsPerLevel(GoldFingerEffectType type) {
    return CommonUtil::SplitCfgOneDepth(OrBlank(DataTable::FindGoldFingerSettingByType(type)).numAddPerLevel);
}

}  // namespace

void RoleManager::UnlockGoldFinger() {
    RoleData::GoldFingerData& record = GoldFingerRecord();
    // Without this guard a second call would hand out the welcome points again.
    if (record.unlocked()) return;
    record.set_unlocked(true);
    record.set_skillpointcount(Arithmetic::Add(record.skillpointcount(), welcomePoints));
    record.set_totalskillpointcount(Arithmetic::Add(record.totalskillpointcount(), welcomePoints));
    EventCenter::Call<EventDef::OnGFLotteryInitAtMainPanel>();
}

// True while the feature is still locked but has been earned, by 5 points in total or by 20000
// fans. Once UnlockGoldFinger has run it answers false.
bool RoleManager::CheckIfGoldFingerUnlock() {
    const RoleData::GoldFingerData& record = GoldFingerRecord();
    return !record.unlocked() && (record.totalskillpointcount() >= welcomePoints || Role::Fans >= fansToUnlock);
}

// Only the running total is raised here, as it counts toward the unlock; the point itself is
// granted as an item.
void RoleManager::AddTotalADWatchNum() {
    GoldFingerRecord().set_totalskillpointcount(Arithmetic::Add(GoldFingerRecord().totalskillpointcount(), 1));
    ItemManager::Instance().GetItem(SettingIdConstant::item_goldFinger, 1, true);
    EventCenter::Call<EventDef::GoldFingerPanel_ShowGoldFingerNum>();
}

void RoleManager::ReturnGoldFingerSkillPointBack() {
    RoleData::GoldFingerData& record = GoldFingerRecord();
    // Starts from the unspent balance, so the sum granted at the end covers both spent and unspent
    // points.
    std::int64_t points = record.skillpointcount();
    for (RoleData::SingleGoldFingerData& ability : *record.mutable_singlegoldfingerdatalist()) {
        // Levels the table no longer prices are paid back at once, since a save may hold billions of them.
        const GoldFingerSetting* row = DataTable::FindGoldFingerSettingById(ability.settingid());
        const int priced = row ? static_cast<int>(CommonUtil::SplitCfgOneDepth(row->upgradeCost).size()) : 0;
        // With 5 prices and a level of 7, the two levels above are paid back in one multiplication
        // at the cost given for level 5, and the loop below handles the other five. An ability
        // without a table row has no priced levels, so all of its levels take this path.
        if (ability.curlevel() > priced) {
            const int cost = DataTable::GetGoldFingerUpgradeCostByIdAndCurLevel(ability.settingid(), priced);
            points = Arithmetic::Add(points, Arithmetic::Multiply<std::int64_t>(ability.curlevel() - priced, cost));
            ability.set_curlevel(priced);
        }
        // The level is lowered before the lookup because a price belongs to the level it was paid
        // at: level 3 gives back the costs of 2, 1 and 0.
        while (ability.curlevel() > 0) {
            ability.set_curlevel(ability.curlevel() - 1);
            points += DataTable::GetGoldFingerUpgradeCostByIdAndCurLevel(ability.settingid(), ability.curlevel());
        }
    }
    if (points > 0) {
        // The balance is already part of points, so it has to be emptied before the whole sum is
        // granted.
        record.set_skillpointcount(0);
        ItemManager::Instance().GetItem(SettingIdConstant::item_goldFinger, points, true);
    }
    EventCenter::Call<EventDef::GoldFingerPanel_ShowGoldFingerNum>();
}

void RoleManager::OnUpgradeGoldfinger(const RoleData::SingleGoldFingerData& data) {
    RoleData::GoldFingerData& record = GoldFingerRecord();
    auto* ability = FindRecord(*record.mutable_singlegoldfingerdatalist(), &RoleData::SingleGoldFingerData::settingid,
                               data.settingid());
    if (!ability) return;
    // The price follows the level passed in, while the level raised is the one on record, so
    // callers must pass data that matches the record.
    const int cost = DataTable::GetGoldFingerUpgradeCostByIdAndCurLevel(data.settingid(), data.curlevel());
    if (record.skillpointcount() < cost) {
        PanelMgr::Instance().OpenFloatWindow("技能点不足");
        return;
    }
    record.set_skillpointcount(record.skillpointcount() - cost);
    ability->set_curlevel(ability->curlevel() + 1);
    EventCenter::Call<EventDef::UpgradeGoldFinger>(*ability);
}

int RoleManager::GetGoldFingerUpgradeNeedNum(int curLevel) {
    // Levels 0 to 4 have a price, such as 6 at level 2. Anything outside that range answers 999.
    return curLevel >= 0 && curLevel < std::ssize(upgradeCosts) ? upgradeCosts[curLevel] : unaffordable;
}

int RoleManager::CalcGoldFingerNumByLevel(int level, GoldFingerEffectType type) {
    const std::vector<int> gains = GainsPerLevel(type);
    int sum = 0;
    // Adds up the gains of the levels already reached: with gains 3, 5 and 8, level 2 gives 8 and
    // level 0 gives 0.
    for (int i = 0; i < level; ++i) sum += EntryAt(gains, i);
    return sum;
}

int RoleManager::GetGoldFingerAddNumNextLevel(int curLevel, GoldFingerEffectType type) {
    // The gain of the next level sits at the index of the current one, so with gains 3, 5 and 8 a
    // level of 2 gives 8.
    return EntryAt(GainsPerLevel(type), curLevel);
}
