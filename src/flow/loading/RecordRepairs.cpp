/*
 * Two entry points repair the account record and the role record in place, running the small
 * helpers in a set order. Reaching for a part through mutable_ creates it, so a helper that gives
 * defaults asks first whether the part existed, and the player's own values stay. Inventories are
 * evened out before items are granted into them. The role's repair also reads the live money and
 * house, so those must be restored beforehand, and it ends with the directors and then the film
 * that needs one.
 */
#include "flow/loading/RecordRepairs.h"

#include <algorithm>
#include <limits>

#include "app/Version.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/startup/Game.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

namespace RecordRepairs {
namespace {

using CommonUtil::ToInt32;

constexpr int dailyLotteryDraws = 20;
constexpr int defaultLight = 150;
constexpr int defaultLightCostChapters = 1;
constexpr int defaultStrategyChapters = 5;
constexpr const char* freeAdKey = "FreeAD";

// An inventory's three lists are parallel, and the stacks are the one that counts.
void CheckInventory(RoleData::ItemModel& items) {
    // Both lists are rebuilt rather than patched, so they end with one entry per stack, in the
    // order of the stacks.
    items.clear_itemidlist();
    items.clear_onlyidlist();
    for (const auto& stack : items.itemdatalist()) {
        items.add_itemidlist(stack.settingid());
        items.add_onlyidlist(stack.onlyid());
    }
}

// Adds an ability for each table row that has none, then drops those the table no longer knows.
// Abilities in both keep their saved state.
void SyncGoldFingers(RoleData::GoldFingerData& goldFinger) {
    auto& abilities = *goldFinger.mutable_singlegoldfingerdatalist();
    for (const GoldFingerSetting& row : DataTable::GoldFingerList()) {
        const int id = ToInt32(row.id);
        if (std::ranges::count(abilities, id, &RoleData::SingleGoldFingerData::settingid) == 0) {
            abilities.Add()->set_settingid(id);
        }
    }
    // Going backwards keeps the positions still to be visited valid when an entry is deleted.
    for (int i = abilities.size() - 1; i >= 0; --i) {
        if (!DataTable::FindGoldFingerSettingById(abilities[i].settingid())) abilities.DeleteSubrange(i, 1);
    }
}

// Moves the coupons counted in the preferences into the inventory as items.
void CarryOverFreeAds() {
    const int coupons = Prefs::GetInt(freeAdKey);
    if (coupons > 0) ItemManager::Instance().GetItem(SettingIdConstant::item_freeADTime, coupons, true);
    // Zeroing the count keeps the next run from granting the same coupons again. A negative count
    // is cleared too, but grants nothing.
    if (coupons != 0) Prefs::SetInt(freeAdKey, 0);
}

// An update of the game switches debug mode off.
void StampVersion(RoleData::PublicData& account) {
    // An empty stamp means that no version was recorded, which does not count as an update, so
    // debug mode stays as it is.
    if (!account.lastupgratedversiondata().empty() && account.lastupgratedversiondata() != AppVersion()) {
        Prefs::SetInt(Game::debugKey, 0);
        Game::Instance().isDebugPack = false;
    }
    // The stamp must come after the comparison, which would otherwise find the versions equal at
    // every start.
    account.set_lastupgratedversiondata(AppVersion());
}

void CheckStatistics(RoleData::AchievementData& statistics, bool isNewRole) {
    // Zero in an existing role means the record was never kept, so the money held now becomes the
    // first high mark. A new role is left at zero.
    if (!isNewRole && statistics.highestmoneynum() == 0) statistics.set_highestmoneynum(Main::Money());
    // The advertisement hangs only in the first house, so its task must not wait for a writer who has moved out.
    if (HouseManage::S && HouseManage::S->HouseLevel > 1 && !statistics.iffirstgotnopropaganda()) {
        AchievementManager::Instance().ChangeProcess(TaskType::ClickedPropaganda);
        statistics.set_iffirstgotnopropaganda(true);
    }
}

// Leaves the role with a time record whose speed and work type are ones the game can run with.
void CheckTimeData(RoleData::RoleInfo& role) {
    if (!role.has_timedata()) {
        // The largest 64-bit value goes only into a record created here; a saved time is not
        // touched.
        role.mutable_timedata()->set_lastgetofflinemoneytime(std::numeric_limits<std::int64_t>::max());
    }
    RoleData::TimeData& time = *role.mutable_timedata();
    // The range excludes zero and includes normalSpeed. Testing for "not inside" also replaces a
    // NaN, which fails both comparisons.
    if (!(time.gametimescale() > 0 && time.gametimescale() <= Main::normalSpeed)) {
        time.set_gametimescale(Main::normalSpeed);
    }
    // Only Hard survives as itself; whatever else was saved becomes Common.
    if (time.worktype() != static_cast<int>(WorkType::Hard)) time.set_worktype(static_cast<int>(WorkType::Common));
}

// Creates the missing parts of the book record and resets theme novel data that no longer holds
// together.
void CheckBookData(RoleData::BookData& book) {
    book.mutable_bookrankdata();
    book.mutable_moviedata();
    book.mutable_saledata();
    RoleData::ThemeNovelData& novel = *book.mutable_curthemenoveldata();
    // A theme novel without characters counts as none, so its id goes back to 0.
    if (novel.allcharacterdata().empty()) novel.set_themenovelid(0);
    const std::string version = Prefs::GetString(DataTable::novelDecodeVersionKey);
    // The stored JSON belongs to the decode version it was saved under. When the version in the
    // preferences differs, the text is dropped and the new version noted, so the next run leaves
    // it alone.
    if (novel.decodejsonversion() != version) {
        novel.set_decodejsonversion(version);
        novel.clear_themenovelsettingjson();
    }
}

// Only the lengths are compared. With three deliveries and two required times it can't be told
// which time is missing, so all three are looked up again in the table.
void CheckDeliveries(RoleData::JiaJuData& furniture) {
    if (furniture.curupdatingjiajulist_size() == furniture.curupdatingjiajumaxprogresslist_size()) return;
    furniture.clear_curupdatingjiajumaxprogresslist();
    for (const std::string& id : furniture.curupdatingjiajulist()) {
        furniture.add_curupdatingjiajumaxprogresslist(DataTable::FindFurnitureUpdateRequiredTimeById(ToInt32(id)));
    }
}

void CheckProperties(RoleData::RoleInfo& role) {
    // This has to be read before the next line, which creates the record and would make every role
    // look like an old one.
    const bool existed = role.has_propertydata();
    RoleData::PropertyData& properties = *role.mutable_propertydata();
    // The clamp applies to old records as well, so a saved 5 becomes 1 and a -1 becomes 0.
    properties.set_gendertype(std::clamp(properties.gendertype(), 0, 1));
    if (existed) return;
    // Only a new record gets here: it starts with full energy, current and maximum being the same
    // number.
    const int maxEnergy = RoleManager::Instance().GetMaxEnergyLimit();
    properties.set_maxenergy(maxEnergy);
    properties.set_curenergy(maxEnergy);
    properties.set_curlight(defaultLight);
}

// The landlord asks again about a term that does not exist.
void CheckRent(RoleData::RentData& rent) {
    // Zero and Year are both valid ends of the range; only values outside it are cleared.
    if (rent.rentpaytype() < 0 || rent.rentpaytype() > static_cast<int>(RentPayType::Year)) rent.clear_rentpaytype();
}

// Gives one deed for each house held whose deed is not in the inventory. The count is checked
// first, so a second run adds nothing, and a house the table does not know is skipped.
void CheckDeeds(const RoleData::HouseData& houses) {
    for (const auto& held : houses.holdhousedata()) {
        const HouseSetting* house = DataTable::FindHouseSetting(held.holdhouseid());
        if (!house) continue;
        const int deed = ToInt32(house->housePaperItemId);
        if (ItemManager::Instance().FindItemCount(deed, false) > 0) continue;
        Log::Error("有漏给的房契，id为:{}", deed);
        ItemManager::Instance().GetItem(deed, 1, false);
    }
}

void CheckRecordData(RoleData::RecordData& record) {
    record.mutable_versionrecorddata();
    // The default preferences are for a record that has none; existing ones may be the player's
    // choice.
    if (record.has_playerpreference()) return;
    record.mutable_playerpreference()->set_preferlightcostcontinuschapternum(defaultLightCostChapters);
    record.mutable_playerpreference()->set_preferstrategycontinuschapternum(defaultStrategyChapters);
}

// Appends an empty entry to the list for this kind and returns it for the caller to fill. Other
// kinds have no push list: they add nothing and give null.
RoleData::ActivityPushData* AddPushRecord(RoleData::RecordData& record, ActivityClassifyType kind) {
    switch (kind) {
        case ActivityClassifyType::Work:
            return record.add_workpushdata();
        case ActivityClassifyType::Egress:
            return record.add_egresspushdata();
        case ActivityClassifyType::Stream:
            return record.add_streampushdata();
        case ActivityClassifyType::Advertise:
            return record.add_advertisepushdata();
        default:
            return nullptr;
    }
}

// Gives configured activities their missing push and time entries. Entries already present are not
// updated, so progress survives a change in the table.
void SyncActivities(RoleDataModel& model) {
    RoleData::RecordData& record = model.GetRecordData();
    for (const ActivitySetting& row : DataTable::ActivityList()) {
        const int id = ToInt32(row.id);
        // Only the first number of the setting counts, and a zero there means the activity gets no
        // push entry.
        const int threshold = CommonUtil::SplitCfgOneDepth(row.PushThreshold).front();
        const bool listed = model.FindWorkDataById(id) || model.FindEgressDataById(id) ||
                            model.FindStreamDataById(id) || model.FindAdvertiseDataById(id);
        // All four lists are searched, so an activity whose kind has changed in the table is not
        // listed a second time under the new one.
        if (!listed && threshold != 0) {
            if (auto* push = AddPushRecord(record, ActivityClassifyType{ToInt32(row.ActivityClassifyType)})) {
                push->set_activityid(id);
                push->set_val(threshold);
            }
        }
        // A time entry is needed only when the row limits the times or has a cooldown. This is
        // decided apart from the push entry, so an activity may have either, both or neither.
        if (!model.FindActivityTimeDataById(id) && !(row.remainTimes.empty() && row.coldDown.empty())) {
            record.add_activitytimedata()->set_activityid(id);
        }
    }
}

void SyncEncounters(RoleDataModel& model) {
    for (const RdmEncounterSetting& row : DataTable::RdmEncounterNameList()) {
        // An encounter the model already finds is left as it is; one it lacks joins the guaranteed
        // list with its id and type.
        if (model.FindRdmEncounterDataById(ToInt32(row.id))) continue;
        RoleData::RdmEncounterData& owed = *model.GetActivityData().add_guaranteedrdmencounters();
        owed.set_id(ToInt32(row.id));
        owed.set_type(ToInt32(row.encounterType));
    }
}

}  // namespace

void CheckPublicData() {
    RoleData::PublicData& account = RoleDataModel::Instance().GetPublicData();
    // The 20 draws go only to a record created here. Giving them on each load would refill the
    // draws already used.
    if (!account.has_goldfingerdata()) account.mutable_goldfingerdata()->set_lotterytimesremain(dailyLotteryDraws);
    if (!account.has_publicsetting()) account.mutable_publicsetting()->set_alwaysshownovelcontent(true);
    account.mutable_timedata();
    account.mutable_treasuremodel();
    account.mutable_publicachievement()->mutable_achievementdata();
    CheckInventory(*account.mutable_itemmodel());
    // This runs while the abilities that SyncGoldFingers may delete are still in the list.
    RoleManager::Instance().ReturnGoldFingerSkillPointBack();
    SyncGoldFingers(*account.mutable_goldfingerdata());
    CarryOverFreeAds();
    StampVersion(account);
}

void CheckIfRoleDataInit(bool isNewRole) {
    RoleDataModel& model = RoleDataModel::Instance();
    RoleData::RoleInfo& role = model.GetRoleInfo();
    role.mutable_alltaskdata();
    role.mutable_curactivitydata();
    CheckRent(*role.mutable_rentdata());
    role.mutable_newguidedata();
    CheckInventory(*role.mutable_itemmodel());
    CheckTimeData(role);
    CheckBookData(*role.mutable_bookdata());
    CheckDeliveries(*role.mutable_jiajudata());
    CheckProperties(role);
    // The order matters from here on: deeds are added to an inventory already evened out, and
    // CheckMovieDirector picks from the list that CheckDirectors completes.
    CheckStatistics(*role.mutable_achievementdata(), isNewRole);
    CheckDeeds(*role.mutable_housedata());
    CheckRecordData(*role.mutable_recorddata());
    SyncActivities(model);
    SyncEncounters(model);
    CheckDirectors();
    CheckMovieDirector();
}

}  // namespace RecordRepairs
