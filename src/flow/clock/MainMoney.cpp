/*
 * Keeps the money and works through the payments of a day. The changes made here end in SetMoney,
 * which floors the amount and tells the main screen. On the day roll the rents of owned houses
 * come in first, then the loan is looked at, and last the writer's own rent is settled. That last
 * step has to lead on to OnNewDayStart: directly, through RentPay, or after a panel or the
 * bankruptcy question.
 */
#include <algorithm>
#include <limits>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "home/payments/LoanPayAskPanel.h"
#include "home/payments/RentPayAskPanel.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

namespace {

constexpr int paymentDay = 5;
constexpr int rentIncomeDay = 10;

// Refers to the live record, so a setter called on it changes the role's data directly.
RoleData::RentData& Rent() {
    return *RoleDataModel::Instance().GetRoleInfo().mutable_rentdata();
}

RentPayType PayType() {
    return static_cast<RentPayType>(Rent().rentpaytype());
}

// The fraction is dropped: a listed 55 at a factor of 1.5 makes 82.5 and costs 82.
int DailyRent(const HouseSetting& house) {
    const auto listed = static_cast<float>(CommonUtil::ToInt32(house.dailyRent));
    return Arithmetic::Truncate(listed * RoleManager::Instance().GetCurDifficultyPriceMultiFix());
}

// Of a date such as "2.11.5".
bool IsThisMonth(const std::string& date) {
    // The closing dot keeps month 1 apart from month 11: "2.1." does not begin "2.11.5".
    return date.starts_with(fmt::format("{}.{}.", Main::Year(), Main::Moon));
}

void ShowRentReceipt(RentPayType payType, std::int64_t cost) {
    const auto show = [cost](const char* male, const char* female) {
        EventMake::S->CreatTongzhi({fmt::format("{}{}元。", male, cost)}, {fmt::format("{}{}元。", female, cost)}, {},
                                   EventIndex::none, false, {}, NPCType::fangdong);
    };
    if (payType == RentPayType::Day) {
        show("小伙子，阿姨来收今天的房租了！\n扣除日房租：", "小姑娘，叔叔来收今天的房租了！\n扣除日房租：");
    } else if (payType == RentPayType::Moon) {
        show("小伙子，月租已收到，下个月记得准时交租哦！\n扣除月房租：",
             "小姑娘，你的月租我收到了，希望你下个月还会这么准时！\n扣除月房租：");
    } else if (payType == RentPayType::Year) {
        show("小伙子，年租已收到，那明年再见咯！\n扣除年房租：",
             "小姑娘，年租已查收，Bravo！I`ll see you next year！\n扣除年房租：");
    }
}

// What an owned house earns this month; none when it is new or lived in.
std::optional<int> RentFrom(const RoleData::HoldHouseData& held) {
    const HouseSetting* house = DataTable::FindHouseSetting(held.holdhouseid());
    if (!house) return std::nullopt;
    if (IsThisMonth(held.holdtime())) {
        Log::Info("本月买的房，下个月十号开始收租");
        return std::nullopt;
    }
    // Houses are matched by level, not by id, so any owned house of the lived-in level earns
    // nothing.
    if (CommonUtil::ToInt32(house->level) == HouseManage::S->HouseLevel) {
        Log::Info("该房子自己在住，没法收租");
        return std::nullopt;
    }
    return UIUtil::GetMonthlyRent(DailyRent(*house));
}

std::int64_t CollectRents() {
    std::int64_t sum = 0;
    int tenants = 0;
    for (const auto& held : RoleDataModel::Instance().GetRoleInfo().housedata().holdhousedata()) {
        if (const std::optional<int> rent = RentFrom(held)) {
            sum += *rent;
            ++tenants;
        }
    }
    // Without a paying tenant there is no notice either.
    if (tenants == 0) return 0;
    const std::string page =
        fmt::format("这是我这个月的房租，{}一共{}元，请查收!", tenants > 1 ? "加上其他租客交的月租，" : "", sum);
    EventMake::S->CreatTongzhi({page}, {}, EventIndex::none, false, {}, NPCType::bianji);
    return sum;
}

}  // namespace

void Main::SetMoney(std::int64_t value) {
    money = std::max<std::int64_t>(value, 0);
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ChangeMoney, .moneyNum = money});
}

void Main::AddMoney(std::int64_t added) {
    // Caps the gain at the room left below the 64-bit maximum. As money is never negative, that
    // subtraction can't overflow.
    SetMoney(money + std::min(added, std::numeric_limits<std::int64_t>::max() - money));
    if (RoleDataModel::Instance().RoleInfo) {
        AchievementManager::Instance().ChangeProcess(TaskType::HighestMoneyNum, added);
    }
}

void Main::SubMoney(std::int64_t subbed) {
    // A negative amount adds money, and the limit keeps the result within 64 bits. Taking 150 from
    // 100 gives -50, which SetMoney turns into 0.
    SetMoney(money - std::max(subbed, money - std::numeric_limits<std::int64_t>::max()));
}

void Main::RestoreMoney(std::int64_t value) {
    SetMoney(value);
    // Passes the floored amount, not the raw value, so the popup starts from what is really held.
    moneyPopup.Settle(money);
}

double Main::GetRentPayNum(RentPayType payType) {
    const HouseSetting* house = DataTable::FindHouseSettingByLevel(HouseManage::S->HouseLevel);
    const int daily = house ? DailyRent(*house) : 0;
    if (payType == RentPayType::Moon) return UIUtil::GetMonthlyRent(daily);
    if (payType == RentPayType::Year) return UIUtil::GetAnnualRent(daily);
    return daily;
}

// Adds 0 on days other than the 10th, which still raises the money event.
void Main::CheckIfTodayGetRentPay() {
    AddMoney(Day == rentIncomeDay ? CollectRents() : 0);
}

void Main::CheckIfTodayPayLoan() {
    if (Day != paymentDay || !RoleManager::Instance().CheckIfIsRepayingTheHouseLoan()) return;
    if (IsThisMonth(RoleDataModel::Instance().GetRoleInfo().housedata().loanhousedata().loancreattime())) {
        return Log::Info("房贷从下个月开始还！");
    }
    PanelMgr::Instance().OpenPanel<LoanPayAskPanel>(PanelParentType::None);
}

// The order matters: an owned house is checked first and owes nothing. On the 5th a daily payer is
// asked anew, and so is a longer term whose month has come. On other days only daily payers are
// charged, and other terms just start the day.
void Main::CheckIfTodayPayRent() {
    const bool paysDaily = PayType() == RentPayType::Day;
    if (RoleManager::Instance().JudgeIfHoldingTheHouseByLevel(HouseManage::S->HouseLevel)) {
        Log::Info("住的房子已经买了，不用交租");
        OnNewDayStart();
    } else if (Day == paymentDay && (paysDaily || Moon == Rent().nextaskpaytypemoon())) {
        Rent().set_rentpaytype(static_cast<int>(RentPayType::None));
        PanelMgr::Instance().OpenPanel<RentPayAskPanel>(PanelParentType::None);
    } else if (paysDaily) {
        RentPay();
    } else {
        OnNewDayStart();
    }
}

void Main::RentPay() {
    if (Rent().freerentremainday() > 0 && PayType() == RentPayType::Day) {
        Rent().set_freerentremainday(Rent().freerentremainday() - 1);
        return OnNewDayStart();
    }
    // Reached with free days left only when the term is not daily; they are then forfeited.
    Rent().set_freerentremainday(0);
    const std::int64_t cost = Arithmetic::RoundHalfEven64(GetRentPayNum(PayType()));
    // Tested before SubMoney, as the floor at 0 would hide a shortfall. Having exactly the cost is
    // enough.
    if (money < cost) return AskForRentHelp(cost);
    SubMoney(cost);
    ShowRentReceipt(PayType(), cost);
    OnNewDayStart();
}

// The first shortfall is forgiven. Any later one puts the game at stake, and the day waits for the answer.
void Main::AskForRentHelp(std::int64_t cost) {
    // Today's rent takes whatever is left. The seven free days begin with the next rent, and at a
    // cost of 80 the help is 80 * 7 = 560.
    SetMoney(0);
    if (Guide::S->HasShown(GuideId::Bankrupt)) {
        Old::Event::S->AfterMoneyHelpAction = Lifetime(this).Guard([this, cost] {
            Rent().set_freerentremainday(rentHelpDays);
            OnNewDayStart();
            AddMoney(cost * rentHelpDays);
        });
        return Old::Event::S->AskLose();
    }
    Guide::S->GuideCharge(GuideId::Bankrupt);
    Rent().set_freerentremainday(rentHelpDays);
    AddMoney(cost * rentHelpDays);
    OnNewDayStart();
}
