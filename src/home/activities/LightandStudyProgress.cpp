// The progress screen of an activity or a study, and the gains at its end.

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveMgr.h"
#include "home/activities/LightandStudy.h"
#include "home/activities/ProgressScene.h"
#include "home/encounters/RdmEncounterPanel.h"
#include "home/state/HouseManage.h"
#include "platform/ads/ADRewardType.h"
#include "records/RecordEnums.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/GenderedFigure.h"
#include "shell/helpers/TextFillers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/RandomManager.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/hub/CloseCreat.h"

namespace {

// The roll for an outing's gain lies in this range. For a base of 100 that is about 70 to 120
// before the multiplier and the pet's bonus.
constexpr float outingLow = 0.7F;
constexpr float outingHigh = 1.2F;
constexpr float studyLow = 0.51F;
constexpr float studyHigh = 1.29F;
// Takes the place of the rolled study factor for the skills when Beishu is not 1, so such a study
// no longer depends on luck there.
constexpr float studyAdFactor = 2;
constexpr int commentsShown = 3;
constexpr Color critColour{245, 100, 175};
constexpr Color plainColour{100, 181, 245};
constexpr const char* savePlace = "行动-外出后";

// The cast is unchecked. A number without an enumerator lands in the default branch of
// ShowAnimationTexts and is completed as an outing, since IsMoneyJob turns it down.
ActivityClassifyType KindOf(const ActivitySetting& row) {
    return static_cast<ActivityClassifyType>(CommonUtil::ToInt32(row.ActivityClassifyType));
}

// Decides how an activity ends: these three kinds go to CompleteMoneyJob, every other kind to
// CompleteOuting.
bool IsMoneyJob(ActivityClassifyType kind) {
    using enum ActivityClassifyType;
    return kind == Work || kind == Stream || kind == Advertise;
}

// A whole number from 1 to 100 below the energy cost: a chance of (cost - 1) per cent.
bool RollBelow(int energyCost) {
    // A cost of 30 succeeds on rolls 1 to 29. A cost of 1 or less never succeeds, and one of 101
    // or more always does.
    return RandomManager::Next(1, 101) < energyCost;
}

using ProgressScene::PetBuff;
using ProgressScene::SmallTip;

}  // namespace

// Looks up just one of the two tables, so one pointer is always null. An unknown id returns before
// any field changes; past that check, isStudy tells which pointer may be used.
void LightandStudy::StartProgress(bool isStudy, int id) {
    const ActivitySetting* activity = isStudy ? nullptr : DataTable::FindActivitySetting(id);
    const StudySetting* study = isStudy ? DataTable::FindStudySetting(id) : nullptr;
    if (!activity && !study) return;
    runningStudy = isStudy;
    runningId = id;

    // The encounter is charged here, when the bar starts, while the energy itself is taken only at
    // the end in CompleteActivity or CompleteStudy.
    encounterType =
        isStudy ? EncounterType::Study : static_cast<EncounterType>(CommonUtil::ToInt32(activity->EncounterType));
    const int energy = isStudy ? Arithmetic::Truncate(GetStudyMoneyAndEnergyCostBySkillVal(CurSkillValue).energy)
                               : GetLightEnergyCost(id);
    // Until the RdmEncounter guide has been shown, and also when there is no Guide object, the
    // rate is 100. After that it is the rate for this energy cost plus the extra rate held in the
    // activity data.
    rdmEncounterRate = Guide::S && Guide::S->HasShown(GuideId::RdmEncounter)
                           ? Arithmetic::Add(RdmEncounterPanel::GetEncounterRateByEnergyConsume(energy),
                                             RoleDataModel::Instance().GetActivityData().additionalencounterrate())
                           : 100;
    RoleManager::Instance().ChargeRdmEncounterByRate(rdmEncounterRate, encounterType, false);

    const auto coupon = isStudy                                             ? FreeADItemType::Study
                        : KindOf(*activity) == ActivityClassifyType::Egress ? FreeADItemType::Light
                                                                            : FreeADItemType::Work;
    SetFreeAdCountTips(coupon);
    // The completion methods only append to this list, so gains of the previous run would show up
    // again if it were not emptied here.
    awardGetList.clear();
    BuildWorking(isStudy ? study->des : activity->des, isStudy ? study->AnimationUI : activity->AnimationUI);
    // BuildWorking can fail to create the window and leave Working empty, hence the second test.
    // Studies have no such texts.
    if (activity && Working) ShowAnimationTexts(*activity);
}

// Opens the progress window and puts it back to its starting state. The window is kept between
// runs, so whatever the last run changed must be reset here.
void LightandStudy::BuildWorking(const std::string& des, const std::string& animation) {
    // A scene load takes the kept screen with it.
    if (!workingWindow) BuildWorkingWindow();
    // Two handles to one node: workingWindow keeps the window for reuse, while Working is set only
    // while it is open. CloseWorking clears just the second.
    Working = workingWindow;
    if (!Working) return;
    Working.SetActive(true);
    Working.MoveToFront();
    // Time stands still under it, also when the window beneath was closed before it came.
    workingOpening.RenewLifetime();
    // CloseWorking ends the lifetime of workingOpening, so it has to be renewed before time is
    // blocked on it again.
    PanelMgr::Instance().BlockTimeFlowWhile(&workingOpening);

    Text(Working.Require("txt_smallTips")).Set(SmallTip());
    Text(Working.Require("txt_des")).Set(des);
    Working.Require("obj_light").SetActive(false);
    Jindutiao = Working.Require("Jindu/Jindutiao");
    img_xiaoren = Working.Require("Jindu/img_xiaoren");
    // The walker's path runs between two marker nodes in the window. Only x is taken from them; y
    // stays the walker's own.
    xiaorenStartPositionX = Working.Require("Jindu/trans_left").Position().x;
    xiaorenEndPositionX = Working.Require("Jindu/trans_right").Position().x;
    Jindutiao.SetNumber("fill", 0);
    img_xiaoren.SetPosition({xiaorenStartPositionX, img_xiaoren.Position().y});

    // The figure differs from one activity to the next, so the old one goes before the new one is
    // made. A missing figure is tolerated and leaves the place empty.
    workingFigure.Destroy();
    workingFigure = GenderedFigure::Instantiate("Works/" + animation, Working.Require("trans_anim"));
    if (workingFigure) {
        workingFigure.SetSiblingIndex(0);
        workingFigure.Stretch();
    }

    // JD does nothing unless Bworking is set and JinX is above zero. Setting both here, after the
    // bar and walker are bound, starts the countdown.
    Bworking = true;
    JinX = ActivityRules::barLength;
    AwardData::ClearAwardView(Working.Require("grid_unlock"));
    // The result parts and comment areas are hidden until Complete or ShowAnimationTexts turns on
    // those that this run needs.
    for (const char* hidden : {"trans_crit", "Bconfirm", "Success", "trans_animComment", "trans_animDanmu",
                               "trans_topDialog", "trans_downDialog"}) {
        Working.Require(hidden).SetActive(false);
    }
}

void LightandStudy::BuildWorkingWindow() {
    workingWindow = Node::Instantiate("UIPanel/Working", Scene::Find("Canvas"));
    if (!workingWindow) return;
    workingWindow.Stretch();
    // Registered once, when the window is created. Doing it in BuildWorking would add another
    // handler each time the kept window is opened.
    Button(workingWindow.Require("Bconfirm")).OnClick(workingWindow, [] { CloseCreat::UpdateAfterActivityOrStudy(); });
}

// Hides the window instead of destroying it. Part finds nodes through Working, so the award grid
// must be cleared before that handle is emptied.
void LightandStudy::CloseWorking() {
    workingOpening.EndLifetime();
    workingFigure.Destroy();
    AwardData::ClearAwardView(Part("grid_unlock"));
    Working.SetActive(false);
    Working = {};
}

void LightandStudy::ShowAnimationTexts(const ActivitySetting& row) {
    // This draw serves only the texts. CompleteMoneyJob calls GetLightMoneyGet again for the pay.
    const ActivityRules::ActivityGetMoneyData draw = GetLightMoneyGet(CommonUtil::ToInt32(row.id));
    const auto fillComments = [&draw](Node area, std::string (*filter)(std::string_view)) {
        const std::vector<std::string> picked = UIUtil::GetStringListRandomlyByCount(draw.critShow, commentsShown);
        const std::vector<Node> lines = area.Children();
        // Stops at the shorter of the two lists, so neither a window with fewer lines nor a text
        // with fewer comments is read past its end.
        for (std::size_t i = 0; i < lines.size() && i < picked.size(); ++i) Text(lines[i]).Set(filter(picked[i]));
        area.SetActive(true);
    };
    switch (KindOf(row)) {
        case ActivityClassifyType::Advertise:
            return fillComments(Part("trans_animDanmu"), UIUtil::BulletFitter);
        case ActivityClassifyType::Stream:
            return fillComments(Part("trans_animComment"), UIUtil::FansCommentFilter);
        case ActivityClassifyType::Egress: {
            // The text has the form place, dollar sign, words. With "2$Hello" the box
            // trans_topDialog opens and says Hello; "1" picks trans_downDialog. Without a dollar
            // sign, or with another place, no dialog opens.
            const std::size_t dollar = draw.critShow.find('$');
            if (dollar == std::string::npos) return;
            const std::string where = draw.critShow.substr(0, dollar);
            const char* box = where == "1" ? "trans_downDialog" : where == "2" ? "trans_topDialog" : nullptr;
            if (!box) return;
            const Node dialog = Part(box);
            Text(dialog.Require("txt_dialog")).Set(draw.critShow.substr(dollar + 1));
            dialog.SetActive(true);
            return;
        }
        default:
            return;
    }
}

// Finds a child of the open window by its path. With no window open it answers an empty Node and
// does not call Require.
Node LightandStudy::Part(std::string_view name) const {
    return Working ? Working.Require(name) : Node();
}

void LightandStudy::Update() {
    JD();
}

void LightandStudy::JD() {
    // Update comes here every frame, so this test is what keeps a bar that has run down from being
    // advanced again.
    if (!Bworking || JinX <= 0) return;
    if (ProgressScene::AdvanceBar(JinX, Jindutiao, img_xiaoren, xiaorenStartPositionX, xiaorenEndPositionX).finished) {
        Complete();
    }
}

void LightandStudy::ShowBanner(const std::string& text) const {
    Part("Success").SetActive(true);
    Text(Part("Success/txt_success")).Set(text);
    Text(Part("Success/tmp_extra")).Set("");
    Text(Part("Success/tmp_extraDes")).Set("");
}

// Ends the run when the bar is full. A row that can't be found gives no gains, yet the confirm
// button still appears and the game is still saved.
void LightandStudy::Complete() {
    if (Beishu != 1) ShowBanner("多倍的快乐！");
    if (runningStudy) {
        if (const Studys* study = findStudyById(runningId)) CompleteStudy(*study);
    } else if (const ActivitySetting* row = DataTable::FindActivitySetting(runningId)) {
        CompleteActivity(*row);
    }
    Part("Bconfirm").SetActive(true);
    Part("obj_light").SetActive(true);
    // The banner, the gains and the theme card chance all read Beishu, so it may go back to 1 only
    // after they are done. Otherwise the multiplier would be lost, or without this line carried
    // into the next run.
    Beishu = 1;
    ShowWallet();
    // Saving comes last so that the archive holds the gains and costs of this run together.
    if (ArchiveMgr::S) ArchiveMgr::S->AutoSave(savePlace);
}

// Hands out the gains by kind, then takes the costs shared by all activities, energy and fans. If
// the job isn't found it returns before either. The money cost of an outing is taken in
// CompleteOuting.
void LightandStudy::CompleteActivity(const ActivitySetting& row) {
    const Lights* job = findJobById(runningId);
    if (!job) return;
    const bool moneyJob = IsMoneyJob(KindOf(row));
    if (moneyJob) {
        CompleteMoneyJob(*job, row);
    } else {
        CompleteOuting(*job);
    }
    Role::SetEnegy(Role::Enegy() - GetLightEnergyCost(runningId));
    RoleManager::Instance().DeFans(static_cast<double>(GetLightFansCost(runningId)));
    AchievementManager::Instance().ChangeProcess(TaskType::ActivityGetPropertyTimes, row.name);
    AchievementManager::Instance().ChangeProcess(TaskType::ActivityNum, row.name);
    BrushActivityAward(runningId);
    // The window may have been closed while the clock or the video was awaited.
    if (moneyJob && IsOpen()) OnClickActive();
}

void LightandStudy::CompleteOuting(const Lights& job) {
    {
        Part("trans_crit").SetActive(false);
        Text(Part("Success/txt_success")).Set("大成功");
        Text(Part("Success/tmp_extra")).Set("");
        Text(Part("Success/tmp_extraDes")).Set("");
    }
    const std::uint64_t gain =
        ActivityRules::OutingGain(GetLightLightGet(runningId), engine::Random::Range(outingLow, outingHigh), Beishu);
    // The bonus is worked out from the finished gain, so it grows with the roll and the multiplier
    // too. It gets its own entry in the list, and no entry when it is 0.
    const std::uint64_t pet = ActivityRules::PercentBonus(gain, PetBuff());
    awardGetList.emplace_back(AwardType::Property, ActivityRules::inspirationId, gain);
    if (pet != 0) awardGetList.emplace_back(AwardType::Property, ActivityRules::inspirationId, pet, true);
    // Must come before ShowAwardView, because the cards it may append would otherwise be missing
    // from the grid.
    AddThemeChance(GetLightEnergyCost(runningId));
    AwardData::ShowAwardView(awardGetList, Part("grid_unlock"), 1);
    // The sum is formed in 64 bits and narrowed by Saturate only afterwards.
    Role::SetLight(
        Arithmetic::Saturate(static_cast<std::int64_t>(Role::Light()) + static_cast<std::int64_t>(gain + pet)));
    Main::SubMoney(GetLightMoneyCost(CommonUtil::ToInt32(job.id)));
}

void LightandStudy::CompleteMoneyJob(const Lights& job, const ActivitySetting& row) {
    const int id = CommonUtil::ToInt32(job.id);
    const ActivityRules::ActivityGetMoneyData draw = GetLightMoneyGet(id);
    // The multiplier applies to the pay first, and the strategy's bonus is then a percentage of
    // the multiplied amount.
    const std::int64_t pay = draw.num * Beishu;
    std::int64_t bonus = 0;
    if (const StrategySetting* strategy = RoleManager::Instance().CurStrategySetting()) {
        const int passive = CommonUtil::ToInt32(strategy->passiveFunction);
        if (passive == 103 || passive == 105 || passive == 106) {
            // The parameter is a percentage and the result is rounded up: a pay of 333 with a
            // parameter of 10 gives 33.3, so 34.
            bonus = Arithmetic::Ceil(CommonUtil::ToFloat(strategy->param) * 0.01F * static_cast<float>(pay));
        }
    }
    // The award count is unsigned, and a negative pay cast to it would become a huge number. The
    // list therefore shows at least 0, while AddMoney below gets the signed sum.
    awardGetList.emplace_back(AwardType::Item, ActivityRules::moneyId,
                              static_cast<std::uint64_t>(std::max<std::int64_t>(pay, 0)));
    if (bonus > 0)
        awardGetList.emplace_back(AwardType::Item, ActivityRules::moneyId, static_cast<std::uint64_t>(bonus), true);
    AddThemeChance(GetLightEnergyCost(id));

    // Only this kind shows a result banner and keeps a luck count; streams and advertising jobs go
    // straight to the award view.
    if (KindOf(row) == ActivityClassifyType::Work) {
        Part("Success").SetActive(true);
        Text(Part("Success/txt_success")).Set("恭喜写出");
        const Text extra(Part("Success/tmp_extra"));
        extra.Set(draw.critShow);
        Text(Part("Success/tmp_extraDes")).Set("稿件");
        RoleDataModel& model = RoleDataModel::Instance();
        // A crit empties the job's luck count. Any other result raises it by 1, and when
        // ChangeActivityLuckyNum answers true a luck point joins the gains, in time for the view
        // below.
        if (draw.ifCrit) {
            extra.SetColor(critColour);
            model.ClearActivityLuckyNum(id);
        } else {
            extra.SetColor(plainColour);
            if (model.ChangeActivityLuckyNum(id, 1)) {
                awardGetList.emplace_back(AwardType::Property, ActivityRules::luckPointId, 1);
            }
        }
    }
    AwardData::ShowAwardView(awardGetList, Part("grid_unlock"), 1);
    Main::AddMoney(pay + bonus);
    AchievementManager::Instance().ChangeProcess(TaskType::ActivityGetItemTimes, row.name);
}

void LightandStudy::AddThemeChance(int energyCost) {
    // With a multiplier the cards are certain and no number is rolled. Without one, a cost of 30
    // gives a 29 per cent chance.
    if (Beishu != 1 || RollBelow(energyCost)) {
        for (AwardData& card : Bookmanerge::AddTheme()) awardGetList.push_back(std::move(card));
    }
}

// Lists the gain, takes the costs and raises the skills. The list shows the first award only,
// while AddRoleSkillByStudy goes through all of them.
void LightandStudy::CompleteStudy(const Studys& study) {
    float factor = engine::Random::Range(studyLow, studyHigh);
    // Read once, before the skills rise, so the money, the energy and the card chance all rest on
    // the same cost.
    const ActivityRules::StudyCost cost = GetStudyMoneyAndEnergyCostBySkillVal(CurSkillValue);
    if (!study.awardData.empty()) {
        const AwardData& first = study.awardData.front();
        awardGetList.emplace_back(first.awardType, first.awardId,
                                  ActivityRules::StudyGain(first.awardCount, factor, Beishu));
    }
    // The rolled factor has already gone into the listed gain; from here on the factor matters
    // only for the skills.
    if (Beishu != 1) factor = studyAdFactor;
    if (Beishu != 1 || RollBelow(Arithmetic::Truncate(cost.energy))) {
        for (AwardData& card : Bookmanerge::AddTheme()) awardGetList.push_back(std::move(card));
    }
    AwardData::ShowAwardView(awardGetList, Part("grid_unlock"), 1);
    Main::SubMoney(Arithmetic::Truncate64(cost.money));
    // Truncated in the same way as in StartProgress, so the energy taken matches the figure used
    // for the encounter rate as long as CurSkillValue is unchanged.
    Role::SetEnegy(Role::Enegy() - Arithmetic::Truncate(cost.energy));
    AddRoleSkillByStudy(study, factor);
    AchievementManager::Instance().ChangeProcess(TaskType::StudyNum, study.Name);
    if (IsOpen()) OnClickStudy();
    {
        Text(Part("Success/txt_success")).Set("大成功！");
        Text(Part("Success/tmp_extra")).Set("");
        Text(Part("Success/tmp_extraDes")).Set("");
    }
}

// Adds each property award to the matching skill, cut to a whole number: a count of 10 at a factor
// of 1.25 gives 12.5, so 12, and at the multiplied factor of 2 gives 20.
void LightandStudy::AddRoleSkillByStudy(const Studys& study, float factor) {
    RoleManager& rules = RoleManager::Instance();
    for (const AwardData& gain : study.awardData) {
        if (gain.awardType != AwardType::Property) continue;
        const int skill = rules.FindPropertyIndexById(gain.awardId);
        // A negative index means the property is not a skill, and nothing is added. The task
        // progress below is still reported, with the skills as they stand after the change.
        if (skill >= 0)
            rules.AddFakeSkill(skill, Arithmetic::Truncate(static_cast<float>(gain.awardCount) * factor), true);
        AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, Role::skill);
    }
}
