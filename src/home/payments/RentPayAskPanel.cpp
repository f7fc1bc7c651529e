/*
 * Asks how the rent is to be paid and carries out the answer. Opening prices the three ways and
 * connects their buttons to OnChoosePayType. An affordable choice is written to the rent record
 * and paid; a daily rent that is out of reach leads to bankruptcy and the help that follows it.
 * The month or year, when out of reach, leaves the question open.
 */
#include "home/payments/RentPayAskPanel.h"

#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"

REGISTER_COMPONENT(RentPayAskPanel);

namespace {

RoleData::RentData& Rent() {
    return *RoleDataModel::Instance().GetRoleInfo().mutable_rentdata();
}

// The price shown, the grey mark and the check on payment all use this one rounding, so they
// cannot disagree. Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
std::int64_t AmountOf(RentPayType payType) {
    return Arithmetic::RoundHalfEven64(Main::GetRentPayNum(payType));
}

// Notes when the paid time runs out. A daily payer is asked on every rent day.
void ScheduleNextQuestion(RentPayType payType) {
    int month = -1;
    int age = -1;
    if (payType == RentPayType::Year) {
        // A year paid in month 5 at age 20 runs out in month 5 at age 21.
        month = Main::Moon;
        age = Role::S->Age + 1;
    } else if (payType == RentPayType::Moon) {
        // With twelve months, 5 leads to 6 and 12 wraps to 1; only that wrap raises the age.
        month = Main::Moon % Main::monthsPerYear + 1;
        age = Role::S->Age + (month == 1 ? 1 : 0);
    }
    Rent().set_nextaskpaytypemoon(month);
    Rent().set_nextaskpaytypeyear(age);
}

void GrantHelp() {
    Rent().set_freerentremainday(Main::rentHelpDays);
    Rent().set_rentpaytype(static_cast<int>(RentPayType::Day));
    Main::S->RentPay();
    // The money is the daily rent for as many days as are free: 3 days at 50 would give 150.
    Main::AddMoney(Main::rentHelpDays * AmountOf(RentPayType::Day));
}

// The first bankruptcy is forgiven; any later one puts the game at stake.
void GoBankrupt() {
    Main::SetMoney(0);
    // The guide serves as the memory of an earlier bankruptcy, so it is asked before the other
    // branch shows it. For a later bankruptcy, the help is only stored as the action to follow,
    // and stored before the question is put.
    if (Guide::S->HasShown(GuideId::Bankrupt)) {
        Old::Event::S->AfterMoneyHelpAction = GrantHelp;
        Old::Event::S->AskLose();
    } else {
        Guide::S->GuideCharge(GuideId::Bankrupt);
        GrantHelp();
    }
}

}  // namespace

void RentPayAskPanel::OnOpenIng() {
    Guide::S->GuideCharge(GuideId::LandLadyIntro);
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    ske_landlord.Load(PathConstant::GetGenderedSpineFolderPath() + "fangdong/fangdongayi_ani_SkeletonData");
    txt_wallet.Set(UIUtil::ShowBigCount(Main::Money()));
    Offer(RentPayType::Day, btn_dayPay, txt_dayPay);
    Offer(RentPayType::Moon, btn_moonPay, txt_moonPay);
    Offer(RentPayType::Year, btn_yearPay, txt_yearPay);
}

void RentPayAskPanel::Offer(RentPayType payType, Button button, Text amount) {
    amount.Set(UIUtil::ShowBigCount(AmountOf(payType)));
    // Grey is only a mark. The button still answers, and for the daily rent it must, as that tap
    // is the way into bankruptcy.
    button.SetFlag("grey", AmountOf(payType) > Main::Money());
    AddBtnListener(button, [this, payType] { OnChoosePayType(payType); });
}

void RentPayAskPanel::OnChoosePayType(RentPayType payType) {
    if (AmountOf(payType) <= Main::Money()) {
        ScheduleNextQuestion(payType);
        Rent().set_rentpaytype(static_cast<int>(payType));
        // RentPay takes no argument; the chosen type and the next question are already in the
        // record when it runs.
        Main::S->RentPay();
    } else if (payType == RentPayType::Day) {
        GoBankrupt();
    } else {
        // Returns before Close, so the player can choose another way.
        return PanelMgr::Instance().OpenFloatWindow("钱不够啊");
    }
    Close();
}
