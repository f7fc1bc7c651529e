/*
 * Opens the same list as its base class with a click sound, shorter scores and logged lines, then
 * turns on the ranking button, which only raises a toast.
 */
#include "career/finished/HighestScoerPanel.h"

#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/notices/Tongzhi.h"

REGISTER_COMPONENT(HighestScoerPanel);

void HighestScoerPanel::Creat() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    const Node list = ShowList([](int score) { return UIUtil::ShowBigCount(score); }, true);
    // Nothing is stored, so there is no button to wire.
    if (!list) return;
    const Button openRank = list.Require("btn_openRank");
    openRank.SetActive(true);
    openRank.OnClick(list, [] { Tongzhi::S->CreatTongzhi(kRankToast); });
}
