/*
 * A tap on the node plays a sound and shows awardData's tips; InitView removes earlier listeners
 * first, so calling it again does not double the tap.
 */
#include "rewards/themes/TheSingleView.h"

#include "shell/audio/AuditionManage.h"

REGISTER_COMPONENT(TheSingleView);

void TheSingleView::InitView() {
    const Button btn = node;
    btn.RemoveAllListeners();
    btn.OnClick(this, [this] {
        AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
        awardData.ShowTips(node);
    });
}
