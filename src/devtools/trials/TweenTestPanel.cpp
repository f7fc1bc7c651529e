/*
 * Tries out a bounce of scale on two nodes. Both buttons go through Bounce, which plays a sound,
 * grows the node to peakScale and, when that is done, settles it at 1.
 */
#include "devtools/trials/TweenTestPanel.h"

#include "shell/audio/AuditionManage.h"

REGISTER_COMPONENT(TweenTestPanel);

void TweenTestPanel::Start() {
    btn_play.OnClick(this, [this] { Bounce(trans_target, time); });
    btn_openTips.OnClick(this, [this] {
        // Starting from 0 makes the window open out of nothing.
        trans_panelWindow.SetScale(0);
        Bounce(trans_panelWindow, windowbackTime);
    });
}

void TweenTestPanel::Bounce(Node target, float backTime) const {
    constexpr Ease theEase = Ease::InOutSine;
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    Tween::Scale(target, peakScale, time).SetEase(theEase).OnComplete(this, [target, backTime] {
        Tween::Scale(target, 1, backTime).SetEase(theEase);
    });
}
