#pragma once

#include "rewards/goldfinger/GoldFingerOffer.h"
#include "shell/panels/SingleViewBase.h"

// One offer in the gold-finger shop. A tap opens the purchase dialog.
class GoldFingerShopSingleView : public SingleViewBase {
public:
    void Init(const GoldFingerOffer& shown) { offer = shown; }
    void OnOpenIng() override;

    std::string GetSettingAndItemId() const { return offer.Key(); }
    // Shows the purchases left.
    void ShowByData();

private:
    void ShowBySetting();
    void OpenGoldFingerPurchasePanel();

    Button btn_buy = Bind("btn_buy");
    Image img_item = Bind("img_item");
    Text txt_name = Bind("txt_name");
    Text txt_price = Bind("txt_price");
    Text tmp_timesLeft = Bind("tmp_timesLeft");
    Text tmp_num = Bind("tmp_num");
    Node obj_jsz = Bind("obj_jsz");
    GoldFingerOffer offer{};
};
