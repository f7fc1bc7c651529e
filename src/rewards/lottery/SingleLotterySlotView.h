#pragma once

#include "shell/panels/SingleViewBase.h"

struct GFLotterySetting;

// One slot of a reel: a prize's icon, or a multiplier.
class SingleLotterySlotView : public SingleViewBase {
public:
    void Init(const GFLotterySetting& prize);
    void Init(int multiTimes);

private:
    Image img_awardIcon = Bind("img_awardIcon");
    Text txt_multi = Bind("txt_multi");
};
