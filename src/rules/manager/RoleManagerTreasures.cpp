/*
 * Adds and upgrades treasures in the account data and turns their effects into numbers such as
 * starting money, the energy cap and price factors. Adding or upgrading parses the setting's
 * effect text, adds the gain for the level to each effect record and drops the cached total of
 * that effect type. GetGoldFingerEffectVal sums a dropped type again on its next read, and the
 * getters further down add a base to that total or make a factor of it. Code that changes an
 * effect value without ReachLevel must call OnGoldFingerEffectChanged itself, or the old total
 * stays in use.
 */
#include "home/state/HouseManage.h"
#include "records/RecordList.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

using namespace RuleContext;

namespace {

using Effects = google::protobuf::RepeatedPtrField<RoleData::TreasureEffectData>;

constexpr int topLevel = 5;
constexpr int baseMoney = 600;
constexpr int baseLight = 150;
constexpr int baseEnergy = 100;
constexpr int firstAirLevel = 4;

// One "type:v0$v1$..." of a treasure row. Each value is what reaching that level adds.
struct EffectRow {
    int type = 0;
    std::vector<int> gains;
};

// The text "3:10$5$5|7:2" gives two rows: type 3 with gains 10, 5, 5 and type 7 with the single
// gain 2. The rows keep the order of the text, which RaiseEffects relies on.
std::vector<EffectRow> ParseEffects(const std::string& text) {
    std::vector<EffectRow> rows;
    if (text.empty()) return rows;
    for (const std::string& part : Utf8::Split(text, '|')) {
        const std::vector<std::string> halves = Utf8::Split(part, ':');
        // The reference holds for this pass only, because the next emplace_back may move the rows.
        EffectRow& row = rows.emplace_back();
        row.type = CommonUtil::ToInt32(halves.front());
        for (const std::string& gain : Utf8::Split(EntryAt(halves, 1), '$')) {
            row.gains.push_back(CommonUtil::ToInt32(gain));
        }
    }
    return rows;
}

// The level is the index into the gains, and the value accumulates. With gains 10, 5, 5, level 0
// gives 10 and announces 5, level 1 gives 15 and announces 5, level 2 gives 20 and announces 0.
// Levels beyond the list add 0.
void ReachLevel(RoleData::TreasureEffectData& effect, const EffectRow& row, int level) {
    effect.set_effectval(Arithmetic::Add(effect.effectval(), EntryAt(row.gains, level)));
    effect.set_nextlevelimproveval(EntryAt(row.gains, level + 1));
    RoleManager::Instance().OnGoldFingerEffectChanged(static_cast<GoldFingerEffectType>(effect.effecttype()));
}

void CreateEffects(Effects& effects, const std::string& text, int level) {
    for (const EffectRow& row : ParseEffects(text)) {
        RoleData::TreasureEffectData& effect = *effects.Add();
        effect.set_effecttype(row.type);
        // Level -1 gains nothing yet and announces the first entry. Lower levels are raised to -1
        // so that they announce it too.
        ReachLevel(effect, row, std::max(level, -1));
    }
}

// Saved effects are matched to the parsed rows by position, not by type, so reordering the parts
// of a setting's text would give the gains to the wrong effects. An effect without a row gains 0
// and announces 0.
void RaiseEffects(Effects& effects, const std::string& text, int level) {
    const std::vector<EffectRow> rows = ParseEffects(text);
    for (int i = 0; i < effects.size(); ++i) ReachLevel(effects[i], EntryAt(rows, i), level);
}

int SumOf(const Effects& effects, GoldFingerEffectType type) {
    int sum = 0;
    for (const auto& effect : effects) {
        if (effect.effecttype() == static_cast<int>(type)) sum = Arithmetic::Add(sum, effect.effectval());
    }
    return sum;
}

// The mutable accessors create the treasure model if it is absent, so even a lookup through here
// makes has_treasuremodel true.
auto& Treasures() {
    return *RoleDataModel::Instance().GetPublicData().mutable_treasuremodel()->mutable_treasures();
}

// The effect is summed from the account file, so it may be anything.
float FactorOf(int percentAdded) {
    // The sum is made in 64 bits because 100 plus a large int would overflow. 25 gives 1.25 and
    // -20 gives 0.8.
    return static_cast<float>(100 + std::int64_t{percentAdded}) / 100;
}

}  // namespace

// Returns null when the setting is unknown or the treasure is already owned, so a setting id
// occurs once at most among those added here. The returned record belongs to the account data.
RoleData::TreasureData* RoleManager::AddNewTreasureBySettingId(int treasureSettingId, int level) {
    const TreasureSetting* setting = DataTable::FindTreasureSetting(treasureSettingId);
    if (!setting || FindExistedTreasureById(treasureSettingId)) return nullptr;
    RoleData::TreasureData& treasure = *Treasures().Add();
    treasure.set_settingid(treasureSettingId);
    treasure.set_curlevel(level);
    CreateEffects(*treasure.mutable_baseeffects(), setting->baseEffect, level);
    CreateEffects(*treasure.mutable_extraeffects(), setting->extraEffect, level);
    // Raised after the effects are filled in, so that listeners receive a complete record.
    EventCenter::Call<EventDef::GoldFingerPanel_OnNewTreasureAdded>(treasure);
    return &treasure;
}

RoleData::TreasureData* RoleManager::FindExistedTreasureById(int id) {
    return FindRecord(Treasures(), &RoleData::TreasureData::settingid, id);
}

// A treasure that is not owned counts as not at the maximum.
bool RoleManager::CheckIfTheTreasureReachedToMaxLevel(int treasureId) {
    const RoleData::TreasureData* treasure = FindExistedTreasureById(treasureId);
    return treasure && treasure->curlevel() >= topLevel;
}

void RoleManager::UpgradeTreasure(RoleData::TreasureData& treasure) {
    if (treasure.curlevel() >= topLevel) {
        PanelMgr::Instance().OpenFloatWindow("圣遗物已达到最高等级。");
        return;
    }
    const TreasureSetting& setting = OrBlank(DataTable::FindTreasureSetting(treasure.settingid()));
    // The level goes up first, because the calls below read the gain of the level just reached.
    treasure.set_curlevel(treasure.curlevel() + 1);
    RaiseEffects(*treasure.mutable_baseeffects(), setting.baseEffect, treasure.curlevel());
    RaiseEffects(*treasure.mutable_extraeffects(), setting.extraEffect, treasure.curlevel());
}

int RoleManager::GetGoldFingerEffectVal(GoldFingerEffectType type) {
    const auto& account = RoleDataModel::Instance().publicData;
    // Returning before the cache is touched keeps a 0 from being stored while there is no treasure
    // data.
    if (!account || !account->has_treasuremodel()) return 0;
    // A new entry starts at 0 and is summed once. An existing entry is returned as it is,
    // including one whose total is 0.
    const auto [entry, isNew] = recentGoldFingerEffectsDic.try_emplace(type, 0);
    if (isNew) {
        for (const auto& treasure : account->treasuremodel().treasures()) {
            entry->second = Arithmetic::Add(entry->second, Arithmetic::Add(SumOf(treasure.baseeffects(), type),
                                                                           SumOf(treasure.extraeffects(), type)));
        }
    }
    return entry->second;
}

void RoleManager::OnGoldFingerEffectChanged(GoldFingerEffectType type) {
    recentGoldFingerEffectsDic.erase(type);
}

// Cached totals belong to the account data they were summed from, so all of them go when other
// data is loaded.
void RoleManager::OnPublicDataLoaded() {
    recentGoldFingerEffectsDic.clear();
}

int RoleManager::GetInitMoney() {
    return Arithmetic::Add(baseMoney, GetGoldFingerEffectVal(GoldFingerEffectType::NewRoleMoneyNumAdd));
}

int RoleManager::GetInitLight() {
    return Arithmetic::Add(baseLight, GetGoldFingerEffectVal(GoldFingerEffectType::MaximumLight));
}

// More than a getter: it stores the cap in the role record, where Role::SetEnegy reads it. After a
// change of treasures or air conditioning the stored cap stays old until this runs again.
int RoleManager::GetMaxEnergyLimit() {
    int limit = Arithmetic::Add(baseEnergy, GetGoldFingerEffectVal(GoldFingerEffectType::MaximumStrength));
    if (const int air = HouseManage::S->AirControl; air >= firstAirLevel) {
        // Buff entries start at the first level that has one: level 4 reads entry 0, level 5 reads
        // entry 1.
        limit = Arithmetic::Add(limit,
                                CommonUtil::ToInt32(HouseManage::S->GetJiajuBuff(JiajuType::Air, air - firstAirLevel)));
    }
    RoleRecord().mutable_propertydata()->set_maxenergy(limit);
    return limit;
}

int RoleManager::TypingSpeedInc() {
    return GetGoldFingerEffectVal(GoldFingerEffectType::TypingSpeedAdd);
}

float RoleManager::FurnitureDiscountInc() {
    // A discount lowers the price factor, so a total of 20 becomes -20 and gives 0.8.
    return FactorOf(Arithmetic::Subtract(0, GetGoldFingerEffectVal(GoldFingerEffectType::FurnitureDiscount)));
}

float RoleManager::SkippedSaleCountInc() {
    return FactorOf(GetGoldFingerEffectVal(GoldFingerEffectType::SkippedSaleIncreased));
}

float RoleManager::RdmEncountThemeGainDropInc() {
    return FactorOf(GetGoldFingerEffectVal(GoldFingerEffectType::RdmFitNumAdd));
}

float RoleManager::BookSaleLightReturnInc() {
    return FactorOf(GetGoldFingerEffectVal(GoldFingerEffectType::BookSaleLightReturnAdd));
}

float RoleManager::BookFinishLightReturnInc() {
    return FactorOf(GetGoldFingerEffectVal(GoldFingerEffectType::BookFinishLightReturnAdd));
}
