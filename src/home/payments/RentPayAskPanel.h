#pragma once

#include "shell/panels/PanelBase.h"

enum class RentPayType;

// The landlord's question: pay the rent by the day, the month or the year. It stops game time.
class RentPayAskPanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    void Offer(RentPayType payType, Button button, Text amount);
    void OnChoosePayType(RentPayType payType);

    Figure ske_landlord = Bind("ske_landlord");
    Text txt_wallet = Bind("txt_wallet");
    Button btn_dayPay = Bind("btn_dayPay");
    Button btn_moonPay = Bind("btn_moonPay");
    Button btn_yearPay = Bind("btn_yearPay");
    Text txt_dayPay = Bind("txt_dayPay");
    Text txt_moonPay = Bind("txt_moonPay");
    Text txt_yearPay = Bind("txt_yearPay");
};
