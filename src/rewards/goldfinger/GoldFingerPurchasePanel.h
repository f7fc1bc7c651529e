/*
 * Holds the state of one purchase: its own copy of the offer, and a count that the buttons, the
 * text field and the confirmation share.
 */
#pragma once

#include "rewards/goldfinger/GoldFingerOffer.h"
#include "shell/panels/PanelBase.h"

// Asks how many times to buy an offer of the gold-finger shop.
class GoldFingerPurchasePanel : public PanelBase {
public:
    // Must run before OnOpenIng, which reads the offer. The copy still points to the same goods
    // and setting rows.
    void Init(const GoldFingerOffer& chosen) { offer = chosen; }
    void OnOpenIng() override;

private:
    void ShowGoods();
    void SetCountToBuy(int count);
    void ConfirmBuy();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_inc = Bind("btn_inc");
    Button btn_dec = Bind("btn_dec");
    Button btn_confirmBuy = Bind("btn_confirmBuy");
    Text txt_cost = Bind("txt_cost");
    Text txt_des = Bind("txt_des");
    Text txt_name = Bind("txt_name");
    Text txt_holdCount = Bind("txt_holdCount");
    Text txt_itemTypeName = Bind("txt_itemTypeName");
    Input iptfd_countToBuy = Bind("iptfd_countToBuy");
    Image img_item = Bind("img_item");

    GoldFingerOffer offer{};
    // Counts purchases, not items; 0 makes ConfirmBuy do nothing.
    int countToBuy = 1;
};
