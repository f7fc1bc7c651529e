#pragma once

#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

// The cell of one reward, from the pool SingleAward. A tap shows what it is.
class SingleAwardView : public PanelBase {
public:
    void SetAwardData(const AwardData& award) { awardData = award; }
    void InitView(float scale = 1);

    AwardData awardData;

private:
    void ShowIcon();
    void ShowThemeCard();

    Image img_icon = Bind("img_icon");
    Image img_iconBg = Bind("img_iconBg");
    Text tmp_count = Bind("tmp_count");
    Node tmp_additional = Bind("tmp_additional");
    Text txt_name = Bind("txt_name");
    Button btn = Bind("btn");
};
