#pragma once

#include <string>

#include "home/shop/HouseListing.h"
#include "shell/panels/SingleViewBase.h"

// A house in detail, with whichever offers are open: rent it, buy it in full or on a loan, or hurry the move into it.
class SingleHouseBuyView : public SingleViewBase {
public:
    void Init(const HouseSetting& house) { listing = HouseListing(house); }
    void OnOpenIng() override;
    void Clear() override;
    // Draws the offers and the progress again.
    void RefreshShow();

private:
    void ShowHouse() const;
    void BindButtons();
    void SetBtnStatus();
    void ShowOffers();
    void ShowNotAvailable(const std::string& reason) const;
    void ShowPayment(float sliderValue);
    void ShowProcess() const;

    // Each checks the money and asks for confirmation.
    void OnRentBtnClick(bool withAd);
    void OnLoanBuyBtnClick(bool withAd);
    void OnBuyBtnClick();
    // `deal` completes the question "pay so much to ...?".
    void AskToPay(int amount, const std::string& deal, Action onAgreed) const;

    // Each commits, and closes the dialog.
    void OnHouseRent(bool withAd);
    void OnHouseBuy(int payment, bool withAd);

    Node trans_content = Bind("trans_content");
    Text txt_title = Bind("txt_title");
    Text txt_des = Bind("txt_des");
    Image img_icon = Bind("img_icon");
    Node trans_conditionGrid = Bind("trans_conditionGrid");
    Image img_processMask = Bind("img_processMask");
    Node trans_building = Bind("trans_building");
    Text txt_building = Bind("txt_building");
    Text txt_process = Bind("txt_process");

    Node trans_rent = Bind("trans_rent");
    Node trans_loanBuy = Bind("trans_loanBuy");
    Node trans_buy = Bind("trans_buy");
    Node trans_cannotBuy = Bind("trans_cannotBuy");
    Slider slider_loanPayment = Bind("slider_loanPayment");
    Button btn_accelerate = Bind("btn_accelerate");
    Button btn_NotAvailable = Bind("btn_NotAvailable");
    Text tmp_loanBuy = Bind("tmp_loanBuy");
    Text tmp_loanAdBuy = Bind("tmp_loanAdBuy");
    Text tmp_priceOnRent = Bind("tmp_priceOnRent");
    Text tmp_priceOnSuperRent = Bind("tmp_priceOnSuperRent");
    Text tmp_priceOnLoanBuy = Bind("tmp_priceOnLoanBuy");
    Text tmp_priceOnSuperLoanBuy = Bind("tmp_priceOnSuperLoanBuy");
    Text tmp_priceOnBuy = Bind("tmp_priceOnBuy");
    Text tmp_priceOnNotUnlock = Bind("tmp_priceOnNotUnlock");

    HouseListing listing;
    int downpayments = 0;  // What the loan offer would charge now.
};
