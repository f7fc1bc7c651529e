/*
 * Puts the loaded role, its running serial and the account into states that normal play takes long
 * to reach. The functions write straight into the live objects and records, so a role must be
 * loaded first; CheatPanel's BindCheat checks that for the buttons it binds. Those that change the
 * serial get it through NamedSerial and do nothing to it when that returns null. Item grants go
 * either to the account or to the role, depending on the last argument.
 */
#include "devtools/cheats/Cheats.h"

#include "career/summary/GameSummaryPanel.h"
#include "config/DataTable.h"
#include "home/state/LevelUp.h"
#include "platform/ads/ADRewardType.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

namespace Cheats {
namespace {

constexpr bool accountWide = true;

// Returns null both when no book is running and when the running one has no name yet, so callers
// need a single test.
TheUpdateingBookItem* NamedSerial() {
    TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    return serial && !serial->Name.empty() ? serial : nullptr;
}

void ResetActivityTimes() {
    for (auto& record : *RoleDataModel::Instance().GetRecordData().mutable_activitytimedata()) {
        const ActivitySetting* activity = DataTable::FindActivitySetting(record.activityid());
        record.clear_lastresetdaytime();
        // An activity whose id is no longer in the table gets 0 remaining uses.
        record.set_timesremain(activity ? CommonUtil::ToInt32(activity->remainTimes) : 0);
        record.set_lastusedsecondtime(0);
    }
}

}  // namespace

void GetRewardCount() {
    TheUpdateingBookItem* serial = NamedSerial();
    if (!serial) return PanelMgr::Instance().OpenFloatWindow("先去写一本书，再试试这个按钮吧！");
    serial->Jiang += 21;
}

// Like the TV and movie cheats below, marks one stage as signed and clears the one after it, so
// that the next milestone is open again. Readers and chapters are raised along with it.
void OnChuBanStatus() {
    TheUpdateingBookItem* serial = NamedSerial();
    if (!serial) return;
    serial->GoalScoer = 9;
    serial->SetUsers(serial->Users() + 3'000);
    serial->Sign2 = SignStage::kSigned;
    serial->Sign3 = SignStage::kNone;
    serial->Chapter += 15;
    RoleData::BookData& book = RoleDataModel::Instance().GetBookData();
    // Only ever raises the number: 400 becomes 1,000, while 2,500 stays.
    book.set_chubannum(std::max(book.chubannum(), 1'000));
    EventMake::S->CreatTongzhi({"...", "快去看看销量吧！"}, {}, EventIndex::signingSale, false, {}, NPCType::bianji);
}

void OnTVStatus() {
    TheUpdateingBookItem* serial = NamedSerial();
    if (!serial) return;
    serial->SetUsers(serial->Users() + 90'000);
    serial->Sign3 = SignStage::kSigned;
    serial->Sign4 = SignStage::kNone;
    serial->Shourus[IncomeSlot::kPrint] += 1'000;
    serial->Chapter += 500;
}

void OnMovieStatus(int chapters) {
    TheUpdateingBookItem* serial = NamedSerial();
    if (!serial) return;
    serial->SetUsers(serial->Users() + 30'000);
    serial->Shourus[IncomeSlot::kPrint] += 3'000;
    serial->Sign4 = SignStage::kSigned;
    serial->Sign5 = SignStage::kNone;
    // Sets the chapter outright, where the two cheats above add to it, so the caller decides where
    // the book stands.
    serial->Chapter = chapters;
}

void GainCardMoonCard(int tickets) {
    TheUpdateingBookItem* serial = NamedSerial();
    if (!serial) return;
    serial->SetScoer(9.5);
    RoleData::BookData& book = RoleDataModel::Instance().GetBookData();
    // Added as doubles, so a large ticket count cannot overflow an int before Truncate converts
    // the sum.
    book.set_curmooncard(Arithmetic::Truncate(static_cast<double>(book.curmooncard()) + tickets));
    // The display may not exist at this moment; the record is already updated either way.
    if (UploadingShow::S) UploadingShow::S->RefreshMoonCard();
}

void AddSkill(int index) {
    Role::AddSkill(index, 50);
    RoleManager::Instance().AddFakeSkill(index, 100, true);
}

void Conclusion() {
    // Cleared before the panel opens, so that it does not start from an earlier summary.
    RoleDataModel::Instance().GetRoleInfo().mutable_summarydata()->Clear();
    PanelMgr::Instance().OpenPanel<GameSummaryPanel>(PanelParentType::None);
}

void OnGetBuji() {
    ItemManager::Instance().GetItem(SettingIdConstant::item_goldFinger, 1'000, accountWide);
    // Sent after the grant, so that listeners which read the count find the new one.
    EventCenter::Call<EventDef::GoldFingerPanel_ShowGoldFingerNum>();
}

void OnGetFreeAD() {
    ItemManager::Instance().GetItem(SettingIdConstant::item_freeADTime, 100, accountWide);
}

void OnClearFreeAD() {
    using enum FreeADItemType;
    ItemManager& items = ItemManager::Instance();
    for (const FreeADItemType coupon :
         {None, Study, Work, Logistics, ThemeStar, Rent, Light, Strategy, Rename, GFLottery}) {
        // Coupons can lie in the account's store and in the role's, so both are emptied. The
        // amount held is read first and taken in full, and a store with none is skipped.
        for (const bool isPublic : {true, false}) {
            const std::uint64_t held = items.FindItemCount(static_cast<int>(coupon), isPublic);
            if (held > 0) items.LoseItem(static_cast<int>(coupon), held, isPublic);
        }
    }
}

void OnGetTheme() {
    for (const ItemSetting* card : DataTable::TypeItemList(ItemType::Theme)) {
        // Grants 999 of each theme card to the role, unlike the coupons above, which go to the
        // account.
        ItemManager::Instance().GetItem(CommonUtil::ToInt32(card->id), 999, !accountWide);
    }
}

void OnHouseUp() {
    // Fills the progress up to its bound and changes nothing else about the house.
    if (LevelUp::S) LevelUp::S->HouseJindu = LevelUp::S->HouseMaxJindu;
}

void OnJiaJuUp() {
    if (!LevelUp::S->JiajuUp || LevelUp::S->JiajuCurUpMaxJinduList.empty()) return;
    LevelUp::S->JiajuJindu = LevelUp::S->JiajuCurUpMaxJinduList.front();
}

void OnColdDownAndRemainTimesCharge() {
    RoleData::PublicData& account = RoleDataModel::Instance().GetPublicData();
    account.mutable_timedata()->set_lastdrawgoldfingerlotterysecondtime(0);
    account.mutable_goldfingerdata()->set_lotterytimesremain(20);
    // The two lottery fields above change at once, but the activities are reset only when
    // SearchTimeStamp calls back. The time it delivers is not used.
    RoleManager::Instance().SearchTimeStamp(Scene::Life(), [](std::int64_t) { ResetActivityTimes(); });
}

void UnlockDiff_1() {
    auto& account = RoleDataModel::Instance().publicData;
    if (!account) return;
    // Must be tested before the index is written below; afterwards it would always equal 1.
    // Repeating the cheat therefore does not raise the flag again.
    if (account->unlockedhighestdifficultyindex() != 1) account->set_newdifficultyunlockedrecently(true);
    account->set_unlockedhighestdifficultyindex(1);
}

}  // namespace Cheats
