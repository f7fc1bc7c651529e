/*
 * Times the offer of a random encounter. Init delays a pending one by three seconds and raises an
 * event, which the main screen passes back to Show. After the entrance clip a countdown of twenty
 * seconds runs, and its end revokes the encounter.
 */
#include "flow/mainscreen/EncounterBubble.h"

#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/timers/TimerManager.h"

REGISTER_COMPONENT(EncounterBubble);

namespace {

// Both count only while game time flows.
constexpr float secondsAfterLoading = 3;
constexpr float secondsOnOffer = 20;

}  // namespace

void EncounterBubble::Init() {
    Show(false);
    const RoleData::ActivityData& activity = RoleDataModel::Instance().GetActivityData();
    if (activity.rdmencounterid() == 0) return;
    if (activity.rdmencounterbubbleshowed()) return RoleManager::Instance().RevokeRdmEncounter();

    const auto offer = [] { EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true); };
    TimerManager::Instance().AddTimerTask(this, secondsAfterLoading, offer, "offer the encounter", false, true);
}

void EncounterBubble::Show(bool show) {
    // A repeated offer must not restart the entrance or the countdown.
    if (show && node.IsActive()) return;
    if (timerManagerTaskId != 0) TimerManager::Instance().RevokeExistSingleTask(std::exchange(timerManagerTaskId, 0));
    if (!show) return node.SetActive(false);

    RoleData::ActivityData& activity = RoleDataModel::Instance().GetActivityData();
    // Saved as soon as the offer is made, so Init revokes the encounter if the role is loaded
    // again.
    activity.set_rdmencounterbubbleshowed(true);
    // A disabled encounter shows no bubble but still runs out after the same time.
    if (activity.rdmencounterdisable()) return StartCountdown();

    node.SetActive(true);
    skele_rdmEButton.Play("chuxian", false);
    skele_rdmEButton.OnComplete(this, [this] { StartCountdown(); });
    skele_rdmEButton.Queue("idle", true);
}

void EncounterBubble::StartCountdown() {
    const auto expire = [] { RoleManager::Instance().RevokeRdmEncounter(); };
    timerManagerTaskId = TimerManager::Instance().AddTimerTask(this, secondsOnOffer, expire, "encounter", false, true);
}
