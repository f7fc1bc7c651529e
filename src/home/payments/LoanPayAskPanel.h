/*
 * Declares the loan payment panel, which holds two instalments side by side. One is the least that
 * must be paid and the other follows the slider; the wallet checks compare money with both, and
 * who pays decides which of them is settled.
 */
#pragma once

#include "home/payments/Instalment.h"
#include "shell/panels/PanelBase.h"

// The monthly payment on a house loan. It stops game time, and closes only when the player or the landlord has paid.
class LoanPayAskPanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    void InitShow() const;
    void RegisterListener();
    void ShowPaymentOnRepay(float sliderVal);

    void ConfirmRepay();
    void OnRepaid();
    void AskHelpFromFangdong() const;
    void OnPaidByFangdong();

    Image img_house = Bind("img_house");
    Text txt_houseName = Bind("txt_houseName");
    Text txt_loanLeftVal = Bind("txt_loanLeftVal");
    Text txt_loanTimeLeftVal = Bind("txt_loanTimeLeftVal");
    Text txt_paidPrincipalVal = Bind("txt_paidPrincipalVal");
    Text txt_paidInterestVal = Bind("txt_paidInterestVal");
    Text txt_loanInterestVal = Bind("txt_loanInterestVal");
    Text txt_loanPrincipalVal = Bind("txt_loanPrincipalVal");
    Slider slider_payment = Bind("slider_payment");
    Text txt_loanTimeLeftOnSlider = Bind("txt_loanTimeLeftOnSlider");
    Text txt_readyToPay = Bind("txt_readyToPay");
    Text txt_wallet = Bind("txt_wallet");
    Text tmp_pay = Bind("tmp_pay");
    Text tmp_payVal = Bind("tmp_payVal");
    Button btn_payConfirm = Bind("btn_payConfirm");
    Button btn_delayPay = Bind("btn_delayPay");

    // One period and the interest, worked out once at opening. It is what the landlord pays, and
    // falling short of it is what entitles the player to his help.
    Instalment minimum;
    // Replaced at each move of the slider; OnRepaid takes its total and settles it.
    Instalment chosen;
};
