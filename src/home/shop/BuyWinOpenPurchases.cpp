// What renting, buying and ordering do to the game.

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveMgr.h"
#include "home/shop/BuyWinOpen.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/util/CommonUtil.h"

namespace {

// A fraction, not a percentage: on a balance of 100000 it comes to 800 a month.
constexpr float monthlyLoanRate = 0.008F;

// Replaces the whole loan record, so the role has one loan at a time and an earlier one would be
// lost. The house dialog makes no offers while a loan is being repaid.
void TakeOutLoan(const HouseSetting& house, int principal) {
    RoleData::HouseLoanData loan;
    loan.set_loanhouseid(CommonUtil::ToInt32(house.id));
    loan.set_loanbalanceleft(principal);
    loan.set_loantimeleft(CommonUtil::ToInt32(house.loanTime));
    loan.set_loaninterestmonthly(monthlyLoanRate);
    loan.set_loancreattime(fmt::format("{}.{}.{}", Main::Year(), Main::Moon, Main::Day));
    *RoleDataModel::Instance().GetRoleInfo().mutable_housedata()->mutable_loanhousedata() = loan;
}

}  // namespace

// The move and the payment come before the redraw, so that the cards show both.
void BuyWinOpen::RentHouseconfirm(int money, bool withAd) {
    LevelUp::S->StartMove(withAd ? LevelUp::expressHours : LevelUp::S->GetHouseMaxJindu());
    Main::SubMoney(money);
    RefreshHouses();
}

// An unknown id returns before anything is charged. A house no higher than the current level is
// bought without a move: from level 3, buying level 2 only adds to the houses held.
void BuyWinOpen::BuyHouseconfirm(int houseSettingId, int moneyPayed, int fullPrice, bool withAd) {
    const HouseSetting* house = DataTable::FindHouseSetting(houseSettingId);
    if (!house) return;
    if (HouseManage::S->HouseLevel < CommonUtil::ToInt32(house->level)) {
        LevelUp::S->StartMove(withAd ? LevelUp::expressHours : CommonUtil::ToInt32(house->requiredTime));
    }
    // Paying 20000 of 100000 leaves a principal of 80000; paying the full price leaves no loan
    // record to write.
    if (moneyPayed != fullPrice) TakeOutLoan(*house, fullPrice - moneyPayed);
    RoleManager::Instance().HoldTheHouseById(houseSettingId);
    Main::SubMoney(moneyPayed);
    RefreshHouses();
}

// The delivery is queued before the redraw, because the cards work out their status from the
// queue. The save comes last, so that it follows the payment and the achievement count.
void BuyWinOpen::BuyJiajuConfirm(const std::string& name, int settingId, int money, bool withAdWatched) {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    LevelUp& works = *LevelUp::S;
    works.QueueDelivery(name, settingId, withAdWatched ? LevelUp::expressHours : works.GetJiajuMaxJindu(settingId));
    Main::SubMoney(money);
    EventCenter::Call<EventDef::FurnitureBuyHintPanel>(
        {.type = TheMessageType::ChangeFurnitureUnlockStatus, .unlockStatus = FurnitureUnlockStatus::Updating});
    RefreshFurniture();
    AchievementManager::Instance().ChangeProcess(TaskType::BuyFurnitureTimes, FurnitureTypeOf(name));
    ArchiveMgr::S->AutoSave("购买家具后");
}
