/*
 * Collects a house loan's monthly payment, from the player's wallet or from the landlord. Opening
 * works out the smallest instalment, fills in the figures and sets up the slider, which from then
 * on decides the chosen instalment. The player's way runs through ConfirmRepay and OnRepaid; the
 * landlord's starts with a video in AskHelpFromFangdong and ends in OnPaidByFangdong when the
 * event arrives. Both settle the instalment in the role's record, close the panel and then clear a
 * loan that has reached zero.
 */
#include "home/payments/LoanPayAskPanel.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"

REGISTER_COMPONENT(LoanPayAskPanel);

namespace {

// A reference into the role's own record, so an instalment settled through it changes that record
// directly, and the next call of Loan sees the new balance.
RoleData::HouseData& Houses() {
    return *RoleDataModel::Instance().GetRoleInfo().mutable_housedata();
}

const RoleData::HouseLoanData& Loan() {
    return Houses().loanhousedata();
}

void CleanUpIfPaidOff() {
    if (Loan().loanbalanceleft() > 0) return;
    Log::Info("贷款已经还清，清除贷款数据");
    RoleManager::Instance().CleanUpLoanData();
}

}  // namespace

void LoanPayAskPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // With nothing owed, the leftover loan is dropped and the panel closes before game time is
    // stopped or a listener added.
    if (Loan().loanbalanceleft() <= 0) {
        Log::Error("应该还清了，为什么还会出现这个界面？");
        Houses().clear_loanhousedata();
        return Close();
    }
    BlockTimeFlow();
    // Has to come before InitShow, which prints the interest of this instalment.
    minimum = Instalment::Of(Loan(), 1);
    InitShow();
    RegisterListener();
}

void LoanPayAskPanel::InitShow() const {
    const RoleData::HouseLoanData& loan = Loan();
    if (const HouseSetting* house = DataTable::FindHouseSetting(loan.loanhouseid())) {
        txt_houseName.Set(house->name);
        // Pictures go by the last digit of the house id: 13 shows img_house3.
        img_house.SetSprite(fmt::format("House/img_house{}", loan.loanhouseid() % 10));
    }
    txt_loanLeftVal.Set(UIUtil::ShowBigCount(loan.loanbalanceleft()));
    txt_paidPrincipalVal.Set(UIUtil::ShowBigCount(loan.loanpaidprincipal()));
    txt_paidInterestVal.Set(UIUtil::ShowBigCount(loan.loanpaidinterest()));
    txt_loanInterestVal.Set(UIUtil::ShowBigCount(minimum.interest));
    txt_loanTimeLeftVal.Set(fmt::format("（{}期/120期）", loan.loantimeleft()));
    txt_loanTimeLeftOnSlider.Set(fmt::format("{}期", loan.loantimeleft()));
    txt_wallet.Set(UIUtil::ShowBigCount(Main::Money()));
}

void LoanPayAskPanel::RegisterListener() {
    EventCenter::AddListener<EventDef::OnLoanPaidByFangdong>(WhileOpen(), [this] { OnPaidByFangdong(); });
    slider_payment.SetRange(0, static_cast<float>(Loan().loantimeleft()));
    slider_payment.OnChanged(WhileOpen(), [this](float value) { ShowPaymentOnRepay(value); });
    ShowPaymentOnRepay(1);
    AddBtnListener(btn_payConfirm, [this] { ConfirmRepay(); });
    AddBtnListener(btn_delayPay, [this] { AskHelpFromFangdong(); });
}

// For a balance of 1000 with 3 periods left, 2 on the slider gives a principal of 2 * 333 = 666,
// while 3 gives the full 1000.
void LoanPayAskPanel::ShowPaymentOnRepay(float sliderVal) {
    chosen = Instalment::Of(Loan(), Arithmetic::Truncate(sliderVal));
    // The handle is set to the periods really chosen: the range starts at 0, but Of raises that to
    // 1, so the handle goes to 1 as well.
    slider_payment.SetValue(static_cast<float>(chosen.periods), false);
    // Tested before the minimum, so that a loan with a single period left is offered as paying off
    // everything.
    if (chosen.periods == Loan().loantimeleft()) {
        tmp_pay.Set("全部还清");
    } else {
        tmp_pay.Set(chosen.periods == 1 ? "最低还款" : "提前还款");
    }
    txt_loanPrincipalVal.Set(UIUtil::ShowBigCount(chosen.principal));
    tmp_payVal.Set(std::to_string(chosen.Total()));
    txt_readyToPay.Set(fmt::format("利息+{}期本金", chosen.periods));
}

void LoanPayAskPanel::ConfirmRepay() {
    // The minimum is checked first, because advice to pay fewer periods helps only someone who can
    // afford one. With a minimum of 400 and a choice of 700, a wallet of 300 is sent to the
    // landlord and one of 500 is told to lower the choice.
    if (Main::Money() < minimum.Total()) return Tongzhi::S->CreatTongzhi("钱不够啊，找房东帮下忙吧！");
    if (Main::Money() < chosen.Total()) return Tongzhi::S->CreatTongzhi("钱不够啊，要不少还几期试试？");
    PanelMgr::Instance().OpenCommonHint(fmt::format("确定要支付{}元进行还款吗？", chosen.Total()), "提示",
                                        WhileOpen().Guard([this] { OnRepaid(); }));
}

void LoanPayAskPanel::OnRepaid() {
    Main::SubMoney(chosen.Total());
    chosen.Settle(*Houses().mutable_loanhousedata());
    Close();
    CleanUpIfPaidOff();
}

// The reverse of the first check in ConfirmRepay: the video is offered only to a player who cannot
// pay the minimum. Nothing is settled here.
void LoanPayAskPanel::AskHelpFromFangdong() const {
    if (Main::Money() >= minimum.Total()) return Tongzhi::S->CreatTongzhi("年轻人要努力，要多去想点主意。");
    ADController::S->UserOptToWatchAd(ADRewardType::LoanPaidByFangdong, "复活", "_房贷补助", FreeADItemType::None);
}

void LoanPayAskPanel::OnPaidByFangdong() {
    // The landlord pays the minimum wherever the slider stands, and the wallet is not touched.
    minimum.Settle(*Houses().mutable_loanhousedata());
    Close();
    EventMake::S->CreatTongzhi({"这笔钱先拿去应急吧，就当是对你的投资好了。"}, {}, EventIndex::none, false, {},
                               NPCType::fangdong);
    CleanUpIfPaidOff();
}
