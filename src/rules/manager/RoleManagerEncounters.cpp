/*
 * Rolls for random encounters and holds the pending one in the role's activity data, where a
 * non-zero rdmencounterid marks it as pending. ChargeRdmEncounterByRate goes through Strikes,
 * ChooseEncounter and MakePending, then shows the button after a delay. RevokeRdmEncounter empties
 * the slot and hides the button, and until then no further charge can succeed.
 */
#include "flow/clock/Main.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/timers/TimerManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

using namespace RuleContext;

namespace {

constexpr int luckPerMiss = 2;
constexpr float bubbleDelaySeconds = 3;

RoleData::ActivityData& Activity() {
    return RoleDataModel::Instance().GetActivityData();
}

// Whether the attempt comes to an encounter. One made by the weekly clock ignores the player's switch.
bool Strikes(int rate, bool isAutoCharge) {
    if (Activity().rdmencounterdisable() && !isAutoCharge) {
        Log::Info("随机事件已屏蔽，无法充能，但是幸运值在增加!");
        return false;
    }
    if (Activity().rdmencounterid() != 0) {
        Log::Info("已拥有随机事件，不必重复充能，但是幸运值在增加");
        return false;
    }
    // The roll runs from 0 to 99, so a rate of 30 strikes on 0 to 29, and a rate of 0 or less
    // never does.
    if (Random::Range(0, 100) >= rate) {
        if (!isAutoCharge) Log::Info("未触发随机事件，概率为{}%", rate);
        return false;
    }
    Log::Info("随机事件充能成功，概率为{}%", rate);
    return true;
}

// One that this kind of action still owes the player, else any not met yet.
const RdmEncounterSetting* ChooseEncounter(EncounterType type) {
    const RoleData::RdmEncounterData* owed = RoleDataModel::Instance().FindGuaranteedRdmEncounterDataByType(type);
    // Written on both paths, as RevokeRdmEncounter later reads it to decide whether the encounter
    // is noted as having happened.
    Activity().set_rdmecounterisguaranteed(owed != nullptr);
    if (owed) {
        Log::Info("该行动类型尚有随机事件未固定触发，进行固定充能，id为：{}", owed->id());
        return DataTable::FindRdmEncounterSetting(owed->id());
    }
    const auto unmet = DataTable::FindTheRestRdmEncounterList();
    if (unmet.empty()) return nullptr;
    const RdmEncounterSetting* encounter = AnyOf(unmet);
    Log::Info("该行动类型所有的随机事件已触发，进行随机充能，id为：{}", encounter->id);
    return encounter;
}

void MakePending(const RdmEncounterSetting& encounter) {
    const std::vector<int> showTime = CommonUtil::SplitCfgOneDepth(encounter.showTime);
    RoleData::ActivityData& activity = Activity();
    // The luck gathered by failed attempts is used up here, once an encounter has really been
    // found.
    activity.set_additionalencounterrate(0);
    activity.set_lastchargedtime(fmt::format("{}|{}|{}", Role::S->Age, Main::Moon, Main::Day));
    // The upper bound of Range is exclusive, hence the + 1: a first entry of 2 and a last of 5
    // give 2 to 5.
    activity.set_rdmecountershowtime(Random::Range(showTime.front(), showTime.back() + 1));
    activity.set_rdmencounterid(CommonUtil::ToInt32(encounter.id));
    activity.set_rdmencounterbubbleshowed(false);
}

}  // namespace

void RoleManager::ChargeRdmEncounterByRate(int rate, EncounterType type, bool isAutoCharge) {
    if (!Strikes(std::min(rate, 100), isAutoCharge)) {
        // A blocked switch and an encounter already pending count as misses too, so three such
        // attempts by the player add 6. The luck is only stored here, not added to `rate`.
        if (!isAutoCharge)
            Activity().set_additionalencounterrate(Arithmetic::Add(Activity().additionalencounterrate(), luckPerMiss));
        return;
    }
    const RdmEncounterSetting* encounter = ChooseEncounter(type);
    // With nothing owed and nothing unmet, the attempt ends with the luck neither raised nor
    // reset.
    if (!encounter) return;
    MakePending(*encounter);
    TimerManager::Instance().AddTimerTask(
        &encounterBubbleTimer, bubbleDelaySeconds,
        [] { EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true); }, "encounter bubble", /*loop=*/false,
        /*isEffectedByTimeFlow=*/true);
}

void RoleManager::RevokeRdmEncounter() {
    Log::Info("随机事件被释放");
    // Renews the lifetime that the delayed show event hangs on, so that it can't bring the button
    // back after the release.
    encounterBubbleTimer.RenewLifetime();
    RoleData::ActivityData& activity = Activity();
    // Reads the id and the guaranteed flag before they are cleared below. A guaranteed encounter
    // isn't added to this list here.
    if (activity.rdmencounterid() != 0 && !activity.rdmecounterisguaranteed()) {
        activity.add_rdmencountershappend(activity.rdmencounterid());
    }
    activity.clear_rdmecountershowtime();
    activity.clear_rdmencounterid();
    activity.clear_rdmecounterisguaranteed();
    activity.clear_rdmencounterbubbleshowed();
    EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(false);
}
