#pragma once

#include <cstdint>

#include "shell/panels/PanelBase.h"

// Pays what was earned while the player was away: once, or three times over after a video.
class OfflineEarnGetPanel : public PanelBase {
public:
    // A forced claim is of inspiration left in an older save, and cannot be put off. Any other is of money.
    void Init(std::int64_t amount, bool isForced);
    void OnOpenIng() override;

private:
    void OnGetOfflineAward(bool withAD);

    Text txt_totalEarnDes = Bind("txt_totalEarnDes");
    Text txt_totalEarnMoney = Bind("txt_totalEarnMoney");
    Text txt_freeAdCount = Bind("txt_freeAdCount");
    Button btn_getAward = Bind("btn_getAward");
    Button btn_getAward_AD = Bind("btn_getAward_AD");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    bool forced = false;
};
