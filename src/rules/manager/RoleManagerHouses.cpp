/*
 * Tracks which houses the role owns, pays off or rents, and moves the deposit and messages that go
 * with a change. Owned houses are a list in the house record and a loan is a single optional
 * entry, while renting is not stored but inferred from the level of the current home. Buying adds
 * to the list, hands over the deed and, if the role already lives there, returns the deposit.
 */
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

using namespace RuleContext;

namespace {

RoleData::HouseData& HouseRecord() {
    return *RoleRecord().mutable_housedata();
}

// Takes the same message in two wordings, the first for a male role and the second for a female
// one.
void LandlordSays(const EventMake::Pages& toMan, const EventMake::Pages& toWoman) {
    EventMake::S->CreatTongzhi(toMan, toWoman, {}, EventIndex::none, false, {}, NPCType::fangdong);
}

}  // namespace

bool RoleManager::JudgeIfHoldingTheHouseById(int id) {
    return std::ranges::any_of(HouseRecord().holdhousedata(),
                               [id](const RoleData::HoldHouseData& house) { return house.holdhouseid() == id; });
}

bool RoleManager::JudgeIfHoldingTheHouseByLevel(int level) {
    const HouseSetting* house = DataTable::FindHouseSettingByLevel(level);
    return house && JudgeIfHoldingTheHouseById(CommonUtil::ToInt32(house->id));
}

bool RoleManager::JudgeIfLoaningTheHouseById(int id) {
    // The presence check matters because an absent loan reads as house id 0, which would otherwise
    // match a query for 0.
    return HouseRecord().has_loanhousedata() && HouseRecord().loanhousedata().loanhouseid() == id;
}

// Rented means lived in but neither owned nor under loan, so the answer changes by itself as soon
// as one of those records does.
bool RoleManager::JudgeIfRentingTheHouseById(int id) {
    const HouseSetting* home = DataTable::FindHouseSettingByLevel(HouseManage::S->HouseLevel);
    return home && CommonUtil::ToInt32(home->id) == id && !JudgeIfHoldingTheHouseById(id) &&
           !JudgeIfLoaningTheHouseById(id);
}

void RoleManager::HoldTheHouseById(int id) {
    // Prevents a second entry for the same house, and with it a second deed and another deposit
    // refund.
    if (JudgeIfHoldingTheHouseById(id)) {
        Log::Info("已经持有该房子了！");
        return;
    }
    const HouseSetting* house = DataTable::FindHouseSetting(id);
    // An unknown id stops here, before anything has been written.
    if (!house) return;
    RoleData::HoldHouseData& holding = *HouseRecord().add_holdhousedata();
    holding.set_holdhouseid(id);
    holding.set_holdtime(fmt::format("{}.{}.{}", Year(), Main::Moon, Main::Day));

    const int level = CommonUtil::ToInt32(house->level);
    ItemManager::Instance().GetItem(CommonUtil::ToInt32(house->housePaperItemId), 1, false);
    Guide::S->GetHouseBuyGuideByHouseLevel(level);
    // Only the house lived in has a deposit to give back; one bought while living elsewhere is
    // skipped.
    if (HouseManage::S->HouseLevel == level) ReturnHouseDepositById(id);
}

void RoleManager::ReturnHouseDepositById(int id) {
    AnnounceDepositRefund(RefundHouseDeposit(id));
}

// Pays the money at once and returns the amount, leaving the message to AnnounceDepositRefund, so
// the two steps can also be taken apart. The fraction is dropped: a price of 1001 at a factor of
// 1.5 pays 1501.
int RoleManager::RefundHouseDeposit(int id) {
    const float price = CommonUtil::ToFloat(OrBlank(DataTable::FindHouseSetting(id)).depositPrice);
    const int deposit = Arithmetic::Truncate(GetCurDifficultyPriceMultiFix() * price);
    Main::AddMoney(deposit);
    return deposit;
}

void RoleManager::AnnounceDepositRefund(int deposit) {
    LandlordSays({fmt::format("这是你之前交的押金，阿姨现在退给你，一共{}元！", deposit)},
                 {fmt::format("这是你之前交的押金，叔叔现在退给你，一共{}元！", deposit)});
}

// This question can change the record: a loan with nothing left to pay is removed on the way to
// answering false. A loan on a house missing from the table also answers false, but stays in
// place.
bool RoleManager::CheckIfIsRepayingTheHouseLoan() {
    if (!HouseRecord().has_loanhousedata()) return false;
    const RoleData::HouseLoanData& loan = HouseRecord().loanhousedata();
    if (!DataTable::FindHouseSetting(loan.loanhouseid())) {
        Log::Error("出现了意料之外的房屋ID，为：{}，LoadHouseData应该为空才对!", loan.loanhouseid());
        return false;
    }
    if (loan.loanbalanceleft() > 0) return true;
    Log::Info("钱都换完了，应该要将时间等之类的归零");
    // The loan reference points into the entry removed here, so it must not be read after this
    // line.
    HouseRecord().clear_loanhousedata();
    return false;
}

// Removes the loan and has the landlord speak; the removal inside CheckIfIsRepayingTheHouseLoan is
// silent.
void RoleManager::CleanUpLoanData() {
    HouseRecord().clear_loanhousedata();
    LandlordSays({"不错嘛小伙子，竟然把房贷给还清了，以后这个宅子可就完全属于你了。",
                  "其实呀，阿姨和这栋别墅有很多故事，虽然把它交给你我很放心，但还是有些舍不得呢。"},
                 {"从一开始的平平无奇的小姑娘，到现在成为这栋显赫别墅的女主人。",
                  "嗯，我在你身上看到了她的影子...算了，过去的事，就让它过去吧，祝你生活愉快。"});
}
