/*
 * Turns one activity or study entry into a list row with its gain, costs, description and cooldown
 * line. SetLight or SetStudy has to come first, because InitRow reads the name, table row and
 * awards they store; InitColdDownBySystemTime follows and decides whether the row has an allowance
 * line at all. From then on Update counts that line down, and RefreshColdDownAndRemainTimes
 * corrects it. A click hands the name to LightandStudy, which answers by calling SetBg on the
 * listed rows.
 */
#include "home/activities/Jobtoggle.h"

#include "config/DataTable.h"
#include "engine/scene/Frame.h"
#include "home/activities/ActivityRules.h"
#include "home/activities/LightandStudy.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/SingleAwardView.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/dialogs/BigTipsPanel.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/CellFactories.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(Jobtoggle);

namespace {

void PlayClick() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

// The target of a skill as saved, without the treasures.
int SavedTarget(int skillIndex) {
    const auto& targets = RoleDataModel::Instance().GetRoleInfo().propertydata().fakeskill();
    return skillIndex >= 0 && skillIndex < targets.size() ? targets[skillIndex] : 0;
}

// An empty text hides the count, leaving the cell with its icon.
void SetCount(SingleAwardView* cell, const std::string& text) {
    if (!cell) return;
    const Text count(cell->node.Find("tmp_count"));
    count.Set(text);
    count.SetActive(!text.empty());
}

}  // namespace

// Filling one kind empties the other, so light and study are never both set, even if the same row
// serves both in turn. A name without a table row leaves activitySetting null, which the later
// methods allow for.
void Jobtoggle::SetLight(const Lights& entry) {
    light = entry;
    study.reset();
    Name = entry.Name;
    activitySetting = DataTable::FindActivitySettingByName(Name);
    studySetting = nullptr;
}

void Jobtoggle::SetStudy(const Studys& entry) {
    study = entry;
    light.reset();
    Name = entry.Name;
    studySetting = DataTable::FindStudySettingByName(Name);
    activitySetting = nullptr;
}

// May run again on a used row: the grids are emptied and the listeners removed first, or cells
// would pile up and one click would fire twice.
void Jobtoggle::InitRow() {
    Clear();
    Label.Set(Name);
    btn.RemoveAllListeners();
    AddBtnListener(
        btn, [this] { On(); }, false);
    Show();
    SetBg(true);
    ShowAward();
    ShowConsume();
    btn_infoDes.RemoveAllListeners();
    AddBtnListener(btn_infoDes, [this] { ShowInfoDes(); });
}

void Jobtoggle::Show() {
    txt_detail.Set(activitySetting ? activitySetting->GetDes : studySetting ? studySetting->GetDes : "");
    const std::int64_t peakReaders = RoleDataModel::Instance().GetBookData().higheastkanguo();
    // The comparison is strict: with a threshold of 5000, a peak of 4999 locks the row and 5000
    // opens it. Studies have no activitySetting, so they are not locked here.
    locked = activitySetting && CommonUtil::ToInt64(activitySetting->PushThreshold) > peakReaders;
    const Node trans_unlock = node.Search("trans_unlock");
    if (!trans_unlock) return;
    trans_unlock.SetActive(locked);
    if (locked) {
        Text(trans_unlock.Require("txt_lockName")).Set(Name + "：" + activitySetting->GetDes);
        Text(trans_unlock.Require("txt_unlockCondition"))
            .Set(UIUtil::ObjectFieldNameFilter(activitySetting->UnlockDes, *activitySetting));
    }
}

void Jobtoggle::Clear() {
    UIUtil::ClearChildren(trans_awardGrid, ObjectPoolSingle::SingleAward);
    UIUtil::ClearChildren(trans_consumeGrid, ObjectPoolSingle::SingleConsume);
}

void Jobtoggle::SetBg(bool grey) {
    img_bg.SetFlag("selected", !grey);
}

// Shows the first gain alone. A study's count is the current value over the target, such as
// 120/300; an activity gets its table row's icon and no count.
void Jobtoggle::ShowAward() {
    if (study && !study->awardData.empty()) {
        const AwardData& gain = study->awardData.front();
        const int skill = RoleManager::Instance().FindPropertyIndexById(gain.awardId);
        SingleAwardView* cell = UIUtil::CreateSingleAward(trans_awardGrid, gain);
        if (skill >= 0) {
            SetCount(cell, std::to_string(Role::skill[static_cast<std::size_t>(skill)]) + "/" +
                               std::to_string(RoleManager::Instance().GetFakeSkillVal(skill)));
        }
    } else if (light && !light->awardData.empty() && activitySetting) {
        AwardData gain = light->awardData.front();
        gain.iconName = activitySetting->IconName;
        SetCount(UIUtil::CreateSingleAward(trans_awardGrid, gain), "");
    }
}

// A study's money and energy follow from the saved target of the skill it trains, not from its
// table amounts. For an activity, money depends on the difficulty factor and fans on the current
// fan count, while energy keeps its table amount.
void Jobtoggle::ShowConsume() {
    const float factor = RoleManager::Instance().GetCurDifficultyActConsumeMultiFix();
    static const std::vector<AwardData> none;
    const std::vector<AwardData>& costs = light ? light->consumeData : study ? study->consumeData : none;
    ActivityRules::StudyCost ladder;
    if (study && !study->awardData.empty()) {
        ladder = LightandStudy::GetStudyMoneyAndEnergyCostBySkillVal(
            SavedTarget(RoleManager::Instance().FindPropertyIndexById(study->awardData.front().awardId)));
    }
    // A copy, because the amount is overwritten for display while the entry must keep its table
    // amount.
    for (AwardData cost : costs) {
        const bool money = cost.awardType == AwardType::Item && cost.awardId == ActivityRules::moneyId;
        const bool energy = cost.awardType == AwardType::Property && cost.awardId == ActivityRules::energyId;
        const bool fans = cost.awardType == AwardType::Property && cost.awardId == ActivityRules::fansId;
        // Has to stand before the plain money case, which would match a study's money as well.
        if (study && money) {
            cost.awardCount = static_cast<std::uint64_t>(Arithmetic::Truncate64(ladder.money));
        } else if (study && energy) {
            cost.awardCount = static_cast<std::uint64_t>(Arithmetic::Truncate64(ladder.energy));
        } else if (money) {
            cost.awardCount = static_cast<std::uint64_t>(ActivityRules::MoneyCost({cost}, factor));
        } else if (fans) {
            cost.awardCount = static_cast<std::uint64_t>(ActivityRules::FansCost({cost}, Role::Fans));
        }
        UIUtil::CreateSingleCosume(trans_consumeGrid, cost);
    }
}

void Jobtoggle::On() {
    PlayClick();
    if (LightandStudy::S) LightandStudy::S->MakeToggle(Name);
}

void Jobtoggle::ShowInfoDes() {
    const std::string& detail = activitySetting ? activitySetting->DetailDes
                                : studySetting  ? studySetting->DetailDes
                                                : "";
    // Splits at the first bar: Walk|Rest|Home gives the title Walk and the body Rest|Home. Without
    // a bar the whole text is the title and the body is empty.
    const std::size_t bar = detail.find('|');
    const std::string title = detail.substr(0, bar);
    const std::string body = bar == std::string::npos ? std::string() : detail.substr(bar + 1);
    PanelMgr::Instance().OpenPanel<BigTipsPanel>(PanelParentType::None, title, body);
}

void Jobtoggle::InitColdDownBySystemTime(const std::string& daytime, const std::string& hourtime,
                                         std::int64_t timestamp) {
    const RoleData::ActivityTimeData* record =
        activitySetting ? RoleDataModel::Instance().FindActivityTimeDataById(CommonUtil::ToInt32(activitySetting->id))
                        : nullptr;
    // Studies and activities without a saved record show no allowance line, and the false flag
    // keeps Update and later readings away from the row.
    hasRecord = record != nullptr;
    trans_coldDown.SetActive(hasRecord);
    if (!record) return;
    timeFound = true;
    remainTimes = record->timesremain();
    const int hour = CommonUtil::ToInt32(hourtime.substr(0, hourtime.find(':')));
    // A new date alone is not enough: before the hour dayBeginsAtHour the old day still counts.
    // The full allowance goes into this row only; the saved record is not changed.
    if (daytime != record->lastresetdaytime() && hour >= ActivityRules::dayBeginsAtHour) {
        remainTimes = CommonUtil::ToInt32(activitySetting->remainTimes);
        cdTimer = 0;
    } else {
        // Seconds left: a cooldown of 600, a last use at 10000 and a time of 10200 leave 400. A
        // negative result means the cooldown is over, and ShowAllowance raises it to 0.
        cdTimer = static_cast<float>(Arithmetic::Subtract(
            Arithmetic::Add(CommonUtil::ToInt64(activitySetting->coldDown), record->lastusedsecondtime()), timestamp));
    }
    ShowAllowance();
}

void Jobtoggle::RefreshColdDownAndRemainTimes(const ActivityColdDownMessage& message) {
    if (!hasRecord || !activitySetting) return;
    const RoleData::ActivityTimeData* record =
        RoleDataModel::Instance().FindActivityTimeDataById(CommonUtil::ToInt32(activitySetting->id));
    hasRecord = record != nullptr;
    trans_coldDown.SetActive(hasRecord);
    if (!record) return;
    // An incomplete reading stops the countdown and puts the refresh prompt in place of the line
    // until a full one arrives.
    timeFound = !message.time1.empty() && !message.time2.empty() && message.time3 != 0;
    if (timeFound) {
        cdTimer = static_cast<float>(Arithmetic::Subtract(
            Arithmetic::Add(CommonUtil::ToInt64(activitySetting->coldDown), record->lastusedsecondtime()),
            message.time3));
        remainTimes = record->timesremain();
    }
    ShowAllowance();
}

void Jobtoggle::Update() {
    if (!hasRecord || !activitySetting) return;
    if (timeFound && cdTimer >= 0) cdTimer -= Frame::Delta();
    ShowAllowance();
}

// Reads activitySetting without a test, so callers have to make sure it is set.
void Jobtoggle::ShowAllowance() {
    if (!timeFound) return txt_coldDown.Set("点击刷新行动状态");
    if (cdTimer < 0) cdTimer = 0;
    txt_coldDown.Set(
        ActivityRules::AllowanceLine(Arithmetic::Truncate(cdTimer), remainTimes, activitySetting->remainTimes));
}
