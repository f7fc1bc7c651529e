/*
 * Compares the money each frame with the amount last accounted for, and counts a gain up on screen
 * until it is settled.
 */
#include "flow/clock/MoneyPopup.h"

#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"

namespace {

constexpr float countSeconds = 2.5F;
constexpr float staySeconds = 3.5F;

}  // namespace

void MoneyPopup::Attach(Node popup) {
    ShowIncres = popup;
    getMoney = popup.Search("tmp_getMoney");
    getMoney.Set("");
    ShowIncres.SetActive(false);
}

void MoneyPopup::Settle(std::int64_t money) {
    MoneyIncres = money;
    shownSeconds = 0;
    soundPlayed = false;
    ShowIncres.SetActive(false);
}

void MoneyPopup::Update(std::int64_t money, bool timeFlows, float deltaTime) {
    const std::int64_t gain = money - MoneyIncres;
    // Once the sound has played, a gain that was spent again must still be settled and hidden.
    if (gain == 0 && !soundPlayed) return;
    if (gain > 0 || (gain < 0 && timeFlows)) PlaySoundOnce();
    if (gain <= 0) return Settle(money);
    if (!timeFlows) return;

    shownSeconds += deltaTime;
    if (shownSeconds >= staySeconds) return Settle(money);
    const double share = shownSeconds / countSeconds;
    // A gain of 1000 reads +500 after 1.25 seconds and stays at +1000 from 2.5 until it is settled
    // at 3.5.
    const std::int64_t counted = share >= 1 ? gain : Arithmetic::Truncate64(static_cast<double>(gain) * share);
    ShowIncres.SetActive(true);
    getMoney.Set("+" + UIUtil::ShowBigCount(counted) + "元");
}

void MoneyPopup::PlaySoundOnce() {
    if (!std::exchange(soundPlayed, true)) AuditionManage::Instance().PlayEffect(AudioEffectType::moneyGot);
}
