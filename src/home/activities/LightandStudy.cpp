/*
 * Loads the activity and study entries from the tables, lists them by tab and starts the chosen
 * one once its checks pass. Opening goes from CreatLAS to a tab method, which adds rows through
 * AddEntry and ends in SelectAgain and MakeToggle; starting goes from CreatWorking or Double to
 * StartActivity or StartStudy. The two halves meet in Newlight and Newstudy, indices into las of
 * which at most one is set. Las is filled only while the window is shown, whereas lasWindow keeps
 * it between openings.
 */
#include "home/activities/LightandStudy.h"

#include <algorithm>
#include <ranges>

#include "config/DataTable.h"
#include "engine/core/WallClock.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/phone/CellPhonePanel.h"
#include "home/activities/Jobtoggle.h"
#include "home/activities/MoneyJobView.h"
#include "platform/ads/ADController.h"
#include "platform/ads/ADRewardType.h"
#include "records/RecordEnums.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(LightandStudy);

namespace {

constexpr int jobTab = 0;
constexpr int studyTab = 1;
constexpr int outingTab = 2;
// A request, not a tab: CreatLAS replaces it with lastOpenIndex.
constexpr int lastTab = -1;
constexpr int initialLevel = 3;
constexpr int starPlaces = 9;

void PlayClick() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

void Toast(const std::string& text) {
    Tongzhi::S->CreatTongzhi(text);
}

// Text that does not parse gives an empty list, so the entry is still listed, without those costs
// or gains.
std::vector<AwardData> ParseAwards(const std::string& text) {
    return AwardData::Parse(text).value_or(std::vector<AwardData>{});
}

ActivityClassifyType KindOf(const ActivitySetting& row) {
    return static_cast<ActivityClassifyType>(CommonUtil::ToInt32(row.ActivityClassifyType));
}

int SavedTarget(int skillIndex) {
    const auto& targets = RoleDataModel::Instance().GetRoleInfo().propertydata().fakeskill();
    return skillIndex >= 0 && skillIndex < targets.size() ? targets[skillIndex] : 0;
}

ActivityColdDownMessage MessageOf(int id, const ActivityRules::ClockReading& clock) {
    return {.activityId = id, .time1 = clock.date, .time2 = clock.time, .time3 = clock.seconds};
}

}  // namespace

void LightandStudy::Awake() {
    S = this;
}

// Sets Level to its starting value, so a saved level has to be restored after this call.
void LightandStudy::Init() {
    Level = initialLevel;
    // Others may read the entries before the window first opens.
    RegistrLas();
}

void LightandStudy::RegistrLas() {
    // Filled once: a second pass would double the entries, and the stored indices and the pointers
    // from findJobById count on the lists staying as they are.
    if (!las.Jobs.empty() || !las.Study.empty()) return;
    for (const StudySetting& row : DataTable::StudyList()) {
        Studys study;
        study.id = row.id;
        study.Name = row.name;
        study.consumeData = ParseAwards(row.consume);
        study.awardData = ParseAwards(row.award);
        las.Study.push_back(std::move(study));
    }
    // Outings and money jobs share this list; IfJobGetLight separates them when a tab is built.
    for (const ActivitySetting& row : DataTable::ActivityList()) {
        Lights job;
        job.id = row.id;
        job.Name = row.name;
        job.consumeData = ParseAwards(row.consume);
        job.awardData = ParseAwards(row.award);
        las.Jobs.push_back(std::move(job));
    }
}

void LightandStudy::CreatLAS(int openIndex) {
    RegistrLas();
    if (Las) CloseJAS();
    // A scene load takes the kept window with it.
    if (!lasWindow) BuildLas();
    if (!lasWindow) return;
    Las = lasWindow;
    Las.SetActive(true);
    Las.MoveToFront();
    const Node content = Las.Require("trans_content");
    Tween::KillAll(content);
    UIUtil::PanelScale(content);
    Scroll(Las.Require("trans_scroll")).SetProgress(0);
    // MakeToggle overwrites this caption, so the template's text is put back in case the tab has
    // nothing to select.
    Text(Las.Require("txt_adMulti")).Set(adMultiCaption);
    ClearAll();
    Newlight.reset();
    Newstudy.reset();
    // A multiplier that was set but not used is dropped on opening.
    Beishu = 1;

    // After the study tab, -1 opens tab 1 again. Clicks on the tabs count too, since BeginTab
    // records them in lastOpenIndex.
    if (openIndex == lastTab) {
        openIndex = lastOpenIndex;
    } else {
        lastOpenIndex = openIndex;
    }
    if (openIndex == jobTab) OnClickActive();
    if (openIndex == studyTab) OnClickStudy();
    if (openIndex == outingTab) OnClickLight();
}

// Runs once for each window object, so reopening adds no second listener to a button. The caption
// is read here, before MakeToggle first changes it. If the template cannot be created, lasWindow
// stays empty and CreatLAS stops.
void LightandStudy::BuildLas() {
    lasWindow = Node::Instantiate("UIPanel/LAS", Scene::Find("Event2"));
    if (!lasWindow) return;
    Old::Event::SetThePostion(lasWindow);
    trans_Grid = lasWindow.Require("trans_Grid");
    btn_playGame = lasWindow.Require("btn_playGame");
    txt_noADnum = lasWindow.Require("txt_noADnum");
    adMultiCaption = Text(lasWindow.Require("txt_adMulti")).Get();

    const auto bind = [this](std::string_view name, Action action) {
        Button(lasWindow.Require(name)).OnClick(lasWindow, std::move(action));
    };
    bind("btn_emptyClose", [this] { CloseJAS(); });
    bind("btn_close", [this] { CloseJAS(); });
    bind("btn_job", [this] { OnClickActive(); });
    bind("btn_study", [this] { OnClickStudy(); });
    bind("btn_light", [this] { OnClickLight(); });
    bind("btn_playGame", [this] { OnPlayGameClicked(); });
    bind("btn_start", [] { CloseCreat::CreatWorking(); });
    bind("btn_AD", [] {
        PlayClick();
        CloseCreat::ADFinsh();
    });
}

// Hides the window instead of destroying it. Emptying Las is what marks it as closed for IsOpen
// and the tab methods.
void LightandStudy::CloseJAS() {
    PlayClick();
    ClearAll();
    Las.SetActive(false);
    Las = {};
}

void LightandStudy::ClearAll() {
    for (auto& entry : std::views::reverse(curJobList)) {
        if (entry) PanelMgr::Instance().CloseSingle(entry.Get());
    }
    curJobList.clear();
    btn_playGame.SetActive(false);
}

void LightandStudy::ShowWallet() const {
    if (!Las) return;
    Text(Las.Require("txt_money")).Set(UIUtil::ShowBigCount(Main::Money()));
    Text(Las.Require("txt_energy")).Set(std::to_string(Role::Enegy()));
    Text(Las.Require("txt_light")).Set(std::to_string(Role::Light()));
}

// Common start of the tabs. It uses Las without a test, so callers check it first, and it closes
// the old rows, so it must run before AddEntry.
void LightandStudy::BeginTab(int index, bool studyTab_) {
    PlayClick();
    ShowWallet();
    ClearAll();
    lastOpenIndex = index;
    Las.Require("trans_scroll").SetFlag("study", studyTab_);
    Las.Require("trans_skill").SetActive(studyTab_);
    for (const auto& [name, tab] : {std::pair{"btn_job", jobTab}, {"btn_study", studyTab}, {"btn_light", outingTab}}) {
        Button(Las.Require(name)).SetSelected(tab == index);
    }
}

// The entry has to be attached with SetLight or SetStudy before this call, since InitRow reads it.
// The device clock fills the allowance line at once, without waiting for an answer; StartActivity
// asks for the time again before it judges the allowance.
void LightandStudy::AddEntry(Jobtoggle* entry) {
    if (!entry) return;
    entry->InitRow();
    const ActivityRules::ClockReading now = ActivityRules::ReadClock(engine::WallClock::Milliseconds());
    entry->InitColdDownBySystemTime(now.date, now.time, now.seconds);
    curJobList.emplace_back(entry);
}

void LightandStudy::OnClickActive() {
    if (!Las) return;
    BeginTab(jobTab, false);
    for (const Lights& job : las.Jobs) {
        // Activities that grant inspiration belong to the outing tab.
        if (IfJobGetLight(CommonUtil::ToInt32(job.id))) continue;
        auto* entry = PanelMgr::Instance().OpenSingle<MoneyJobView>(ObjectPoolSingle::MoneyJobView, trans_Grid);
        if (entry) entry->SetLight(job);
        AddEntry(entry);
    }
    ShowTabCoupon(FreeADItemType::Work);
    SelectAgain();
}

void LightandStudy::OnClickStudy() {
    if (!Las) return;
    BeginTab(studyTab, true);
    for (const Studys& study : las.Study) {
        auto* entry = PanelMgr::Instance().OpenSingle<Jobtoggle>(ObjectPoolSingle::Job, trans_Grid);
        if (entry) entry->SetStudy(study);
        AddEntry(entry);
    }
    ShowTabCoupon(FreeADItemType::Study);

    RoleManager& rules = RoleManager::Instance();
    const int sum = rules.GetAllFakeSkillPlusNum();
    // The bar ends at the next hundred above the sum: 250 gives 300 and a fill of about 0.83,
    // while 300 already gives 400. A sum of 0 gives 100, so the division below does not meet a
    // zero.
    const int top = sum / 100 * 100 + 100;
    Las.Require("img_skillBar").SetNumber("fill", static_cast<double>(sum) / top);
    Text(Las.Require("txt_skillBar")).Set(std::to_string(sum) + "/" + std::to_string(top));
    const Node stars = Las.Require("trans_starGrid");
    // The window is kept between visits, so stars from the last one have to go before new ones are
    // added.
    PanelMgr::Instance().ClearStars(stars);
    const int starCount = rules.GetFakeSkillStarCount();
    PanelMgr::Instance().CreateStars(starCount, stars, starPlaces);
    Text(Las.Require("txt_recommendNetName"))
        .Set("当前等级推荐网站：" +
             DataTable::FindNetNameByLevel(DataTable::FindRecommendNetLevelByStarCount(starCount)));
    SelectAgain();
}

void LightandStudy::OnClickLight() {
    if (!Las) return;
    BeginTab(outingTab, false);
    OnLightActive();
    ShowTabCoupon(FreeADItemType::Light);
    SelectAgain();
}

void LightandStudy::OnLightActive() {
    if (!Las) return;
    for (const Lights& job : las.Jobs) {
        if (!IfJobGetLight(CommonUtil::ToInt32(job.id))) continue;
        auto* entry = PanelMgr::Instance().OpenSingle<Jobtoggle>(ObjectPoolSingle::Job, trans_Grid);
        if (entry) entry->SetLight(job);
        AddEntry(entry);
    }
    // ClearAll hid this button when the tab began, so the outings have to show it again.
    btn_playGame.SetActive(true);
    btn_playGame.MoveToFront();
}

void LightandStudy::ShowTabCoupon(FreeADItemType coupon) const {
    // The enum value doubles as the item id. With no coupon left, the line is hidden.
    const std::uint64_t count = ItemManager::Instance().FindItemCount(static_cast<int>(coupon), true);
    Text(txt_noADnum).Set("免广告次数：" + std::to_string(count));
    txt_noADnum.SetActive(count > 0);
}

void LightandStudy::SetFreeAdCountTips(FreeADItemType coupon) {
    if (Las) ShowTabCoupon(coupon);
}

// The entry chosen last, while it is listed and open; else the first open one.
void LightandStudy::SelectAgain() {
    // Cleared first, so that the return below, for a list that is empty or wholly locked, leaves
    // nothing selected and CreatWorking asks for a choice.
    Newlight.reset();
    Newstudy.reset();
    const auto open = [](const auto& e) { return e && !e->IsLocked(); };
    const bool listed =
        std::ranges::any_of(curJobList, [&](const auto& e) { return open(e) && e->Name == currClickedJobName; });
    const auto first = std::ranges::find_if(curJobList, open);
    if (!listed && first == curJobList.end()) return;
    MakeToggle(listed ? currClickedJobName : (*first)->Name);
    // A tab built again keeps its chosen entry in sight.
    const auto chosen =
        std::ranges::find_if(curJobList, [this](const auto& e) { return e && e->Name == currClickedJobName; });
    if (chosen != curJobList.end()) Scroll(Las.Require("trans_scroll")).Reveal((*chosen)->node);
}

// The name is the key. Jobs are searched before studies, so a name found in both selects the job,
// and an unknown name selects nothing. With the window closed the selection still changes; just
// the caption is skipped.
void LightandStudy::MakeToggle(const std::string& name) {
    for (const auto& entry : curJobList) {
        if (entry) entry->SetBg(entry->Name != name);
    }
    // SelectAgain may pass currClickedJobName itself as name, so it must not be cleared before
    // this assignment.
    currClickedJobName = name;
    Newlight.reset();
    Newstudy.reset();
    std::string multiple;
    if (const auto job = std::ranges::find(las.Jobs, name, &Lights::Name); job != las.Jobs.end()) {
        Newlight = static_cast<std::size_t>(job - las.Jobs.begin());
        if (const ActivitySetting* row = DataTable::FindActivitySettingByName(name)) multiple = row->ADMulti;
    } else if (const auto study = std::ranges::find(las.Study, name, &Studys::Name); study != las.Study.end()) {
        Newstudy = static_cast<std::size_t>(study - las.Study.begin());
        if (const StudySetting* row = DataTable::FindStudySettingByName(name)) multiple = row->ADMulti;
        // StartStudy prices the study with this value, so it is read anew at each selection.
        if (!study->awardData.empty()) {
            CurSkillValue =
                SavedTarget(RoleManager::Instance().FindPropertyIndexById(study->awardData.front().awardId));
        }
    }
    if (Las) Text(Las.Require("txt_adMulti")).Set(UIUtil::ChangeArabicToChinese(multiple) + "倍收益");
}

void LightandStudy::OnPlayGameClicked() {
    CloseJAS();
    PanelMgr::Instance().OpenPanel<CellPhonePanel>(PanelParentType::None, CellPhoneOpenType::TapTap);
}

// Studies have no activitySetting and are passed over. If no row of the activity is listed, the
// reading is dropped.
void LightandStudy::RefreshJobColdDownAndRemainTimes(const ActivityColdDownMessage& message, int id) {
    for (const auto& entry : curJobList) {
        if (entry && entry->activitySetting && CommonUtil::ToInt32(entry->activitySetting->id) == id) {
            entry->RefreshColdDownAndRemainTimes(message);
        }
    }
}

// Starting

void LightandStudy::CreatWorking() {
    if (Newlight && *Newlight < las.Jobs.size()) {
        const ActivitySetting* row = DataTable::FindActivitySettingByName(las.Jobs[*Newlight].Name);
        if (!CanAffordActivity(las.Jobs[*Newlight])) return Toast("金钱或体力不够");
        if (row) StartActivity(*row, false);
    } else if (Newstudy && *Newstudy < las.Study.size()) {
        StartStudy(false);
    } else {
        Toast("请选择一个待办事项");
    }
}

// Makes the same checks as CreatWorking, but ends in the request for a video instead of the
// progress screen.
void LightandStudy::Double() {
    if (Newlight && *Newlight < las.Jobs.size()) {
        const ActivitySetting* row = DataTable::FindActivitySettingByName(las.Jobs[*Newlight].Name);
        if (!CanAffordActivity(las.Jobs[*Newlight])) return Toast("金钱或体力不够");
        if (row) StartActivity(*row, true);
    } else if (Newstudy && *Newstudy < las.Study.size()) {
        StartStudy(true);
    } else {
        Toast("请选择一个待办事项");
    }
}

bool LightandStudy::CanAffordActivity(const Lights& job) const {
    const int id = CommonUtil::ToInt32(job.id);
    // Money may be spent down to 0, but at least 1 energy has to remain: with 10 energy, a cost of
    // 9 passes and a cost of 10 fails.
    return Main::Money() - GetLightMoneyCost(id) >= 0 && Role::Enegy() - GetLightEnergyCost(id) > 0;
}

void LightandStudy::StartActivity(const ActivitySetting& row, bool withAd) {
    const int id = CommonUtil::ToInt32(row.id);
    // An activity without a record has no allowance to check, so it goes ahead without asking for
    // the time.
    if (!RoleDataModel::Instance().FindActivityTimeDataById(id)) {
        if (withAd) return AskForAd(row);
        return StartProgress(false, id);
    }
    // The callback captures the id and looks up row and record when it runs, and it drops the
    // start if either is not found.
    RoleManager::Instance().SearchTimeStamp(this, [this, id, withAd](std::int64_t milliseconds) {
        const ActivitySetting* found = DataTable::FindActivitySetting(id);
        RoleData::ActivityTimeData* record = RoleDataModel::Instance().FindActivityTimeDataById(id);
        if (!found || !record) return;
        const ActivityRules::ClockReading clock = ActivityRules::ReadClock(milliseconds);
        const ActivityRules::AllowanceVerdict verdict = ActivityRules::JudgeAllowance(*record, *found, clock);
        if (verdict.allowance != ActivityRules::Allowance::Open) {
            // A refusal also brings the row up to date with this reading, so that its line agrees
            // with the toast.
            RefreshJobColdDownAndRemainTimes(MessageOf(id, clock), id);
            return Toast(verdict.allowance == ActivityRules::Allowance::UsedUp
                             ? "该行动的今日次数已用完"
                             : ActivityRules::CoolingDownToast(verdict.wait));
        }
        // The start is not counted here: CreatWorking, run again after the reward, passes this
        // check once more and counts it then.
        if (withAd) return AskForAd(*found);
        StartProgress(false, id);
        ActivityRules::CountStart(*record, clock);
        // Has to follow CountStart, because the row takes its remaining starts and last use from
        // the record.
        RefreshJobColdDownAndRemainTimes(MessageOf(id, clock), id);
    });
}

// The kind picks both the reward and the coupon; three kinds share the money reward. A kind not
// listed here shows no video and starts nothing.
void LightandStudy::AskForAd(const ActivitySetting& row) {
    switch (KindOf(row)) {
        case ActivityClassifyType::Egress:
            return ADController::S->UserOptToWatchAd(ADRewardType::LightUP, "多倍", "_灵感三倍收益",
                                                     FreeADItemType::Light);
        case ActivityClassifyType::Work:
        case ActivityClassifyType::Stream:
        case ActivityClassifyType::Advertise:
            return ADController::S->UserOptToWatchAd(ADRewardType::EARNMONEY, "多倍", "_赚钱三倍收益",
                                                     FreeADItemType::Work);
        default:
            return;
    }
}

void LightandStudy::StartStudy(bool withAd) {
    const ActivityRules::StudyCost cost = GetStudyMoneyAndEnergyCostBySkillVal(CurSkillValue);
    // Fractions are dropped as in the row's cost cells, so 99.7 counts as 99 in both places.
    const auto money = Arithmetic::Truncate64(cost.money);
    const auto energy = Arithmetic::Truncate(cost.energy);
    if (Main::Money() - money < 0 || Role::Enegy() - energy <= 0) return Toast("金钱或体力不够");
    // A price of 0 is taken as a skill at its maximum. The test comes second, so a player without
    // energy gets the other message first.
    if (money == 0 || energy == 0) return Toast("该技能已达到最大值。");
    if (withAd) {
        return ADController::S->UserOptToWatchAd(ADRewardType::SkillUP, "多倍", "_学习二倍收益", FreeADItemType::Study);
    }
    // Both callers have made sure that Newstudy holds a valid index.
    StartProgress(true, CommonUtil::ToInt32(las.Study[*Newstudy].id));
}

// Costs and gains

const Lights* LightandStudy::findJobById(int id) const {
    // Ids are compared as text, so 7 finds "7" but not "07". The returned pointer leads into las
    // and holds only while that list keeps its elements in place.
    const auto found = std::ranges::find(las.Jobs, std::to_string(id), &Lights::id);
    if (found != las.Jobs.end()) return &*found;
    Log::Error("找不到行动{}", id);
    return nullptr;
}

const Studys* LightandStudy::findStudyById(int id) const {
    const auto found = std::ranges::find(las.Study, std::to_string(id), &Studys::id);
    if (found != las.Study.end()) return &*found;
    Log::Error("找不到学习{}", id);
    return nullptr;
}

// Worked out from the current difficulty at each call, not stored, so the result can change
// between two calls. An unknown id costs 0.
std::int64_t LightandStudy::GetLightMoneyCost(int id) const {
    const Lights* job = findJobById(id);
    return job ? ActivityRules::MoneyCost(job->consumeData,
                                          RoleManager::Instance().GetCurDifficultyActConsumeMultiFix())
               : 0;
}

int LightandStudy::GetLightEnergyCost(int id) const {
    const Lights* job = findJobById(id);
    return job ? ActivityRules::EnergyCost(job->consumeData) : 0;
}

std::int64_t LightandStudy::GetLightFansCost(int id) const {
    const Lights* job = findJobById(id);
    return job ? ActivityRules::FansCost(job->consumeData, Role::Fans) : 0;
}

std::uint64_t LightandStudy::GetLightLightGet(int id) const {
    const Lights* job = findJobById(id);
    return job ? ActivityRules::CountOf(job->awardData, AwardType::Property, ActivityRules::inspirationId) : 0;
}

bool LightandStudy::IfJobGetLight(int id) const {
    // Goes by the gains and not by the kind in the table, so an activity with an empty award list
    // falls under the money jobs.
    const Lights* job = findJobById(id);
    return job && std::ranges::any_of(job->awardData, [](const AwardData& gain) {
               return gain.awardType == AwardType::Property && gain.awardId == ActivityRules::inspirationId;
           });
}

ActivityRules::StudyCost LightandStudy::GetStudyMoneyAndEnergyCostBySkillVal(int skillValue) {
    return ActivityRules::StudyCostBySkill(skillValue, RoleManager::Instance().GetCurDifficultyActConsumeMultiFix());
}

ActivityRules::ActivityGetMoneyData LightandStudy::GetLightMoneyGet(int id) const {
    const Lights* job = findJobById(id);
    const ActivitySetting* row = DataTable::FindActivitySetting(id);
    if (!job || !row) return {};
    return ActivityRules::GetLightMoneyGet(*row, job->awardData, Role::Fans,
                                           RoleDataModel::Instance().GetActivityLuckyNum(id));
}

// Sets the gains back to those of the table, dropping any change made to the stored entry. Open
// rows hold their own copy and show the result once their tab is built again.
void LightandStudy::BrushActivityAward(int id) {
    const ActivitySetting* row = DataTable::FindActivitySetting(id);
    const auto job = std::ranges::find(las.Jobs, std::to_string(id), &Lights::id);
    if (row && job != las.Jobs.end()) job->awardData = ParseAwards(row->award);
}
