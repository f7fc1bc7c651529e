#pragma once

#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

// The cell of one reward, from the pool SingleAward. A tap shows what it is.
class SingleAwardView : public PanelBase {
public:
    void SetAwardData(const AwardData& award) { awardData = award; }
    void InitView(float scale = 1);

    AwardData awardData;
};
