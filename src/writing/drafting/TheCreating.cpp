/*
 * Carries a book draft from its chosen type and theme to the point of upload, paced by the game
 * clock. Update compares the hour with the one it saw last and, while work is on, spends a risen
 * hour on outlining until that is finished and on writing after that. The four values climb by
 * Increase in both phases. Pausing, sleep and completion all go through StopWorking, and
 * selfWriteOn decides whether work starts again by itself. TTN has to be filled before Begin.
 */
#include "writing/drafting/TheCreating.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/mainscreen/DraftButtonType.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "writing/chooser/Book.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

REGISTER_COMPONENT(TheCreating);

using WritingDesk::Books;

namespace {

constexpr std::array<const char*, 4> TheN{"环境", "角色", "情节", "文笔"};
constexpr int kHoursToTarget = 30;  // The pace at which the values rise; a draft is over long before.

void OpenPreparation() {
    PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
}

}  // namespace

// The static flags outlive the component, so a newly made one must not inherit a draft from its
// predecessor.
void TheCreating::Awake() {
    S = this;
    Drafting = false;
    Working = false;
}

void TheCreating::Update() {
    // The hour is recorded before the early returns, so time that passes while records are not
    // ready or no draft exists is not taken later for an hour of work.
    const int previousHour = std::exchange(lastHour, Main::TimeShow());
    if (!RoleDataModel::Instance().InitOk) return;

    const bool asleep = WritingDesk::WriterIs(RoleType::Sleep);
    // Sleep stops the work but leaves selfWriteOn set, which lets the StartDraft below resume it
    // on waking.
    if (asleep) StopWorking();
    if (!Drafting) return;
    // Nobody works through the hour in which the date turns.
    if (Working && lastHour > previousHour) WorkOneHour();

    if (IsComplete()) {
        EventCenter::Call<EventDef::ChangeDraftButton>(DraftButtonType::upload);
    } else if (Working) {
        EventCenter::Call<EventDef::ChangeDraftButton>(DraftButtonType::restToWork);
    } else {
        EventCenter::Call<EventDef::ChangeDraftButton>(DraftButtonType::workToRest);
        if (selfWriteOn && !asleep) StartDraft();
    }
}

std::array<int, 4> TheCreating::Fuze() {
    return Role::skill;
}

// CreatNum must come before Creating, which ends in TheNum, where the hourly rise is worked out
// from the new values and targets.
void TheCreating::Begin() {
    Drafting = true;
    selfWriteOn = false;
    StopWorking();
    PPS = 0;
    Process = kHoursToTarget;
    CreatType(true);
    CreatNum();
    Creating(Book::TypeSprite(TTN[kType]), Book::FitSprite(TTN[kTheme]));
    ShowProgress();
}

void TheCreating::CreatNum() {
    for (double& value : TheCreatNum) value = Random::Range(1, 10);
    // The skills are copied, so skill gained during the draft does not move its targets.
    TheEndNum = Fuze();
    RoleDataModel::Instance().SetTheCreatNum(TheCreatNum);
}

void TheCreating::Creating(const std::string& typeSprite, const std::string& themeSprite) {
    img_type.SetSprite(typeSprite);
    img_theme.SetSprite(themeSprite);
    TheNum();
}

void TheCreating::TheNum() {
    ShowValues();
    const FitSetting* theme = DataTable::FindFitSetting(TTN[kTheme]);
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(TTN[kType]);
    txt_typeAndTheme.Set(theme && type ? theme->themeName + "/" + type->chineseName : "");
    for (size_t i = 0; i < Increase.size(); ++i) {
        // The rise is cut to one decimal. From 5 to a target of 100, 95 / 30 is 3.16, stored as
        // 3.1; a gap below 3 gives 0, and a target below the value makes it fall. Calling TheNum
        // in mid-draft divides the remaining gap by the full 30 again, which slows the rise.
        Increase[i] = std::trunc((TheEndNum[i] - TheCreatNum[i]) / kHoursToTarget * 10) / 10;
    }
}

void TheCreating::ShowValues() {
    for (size_t i = 0; i < valueTexts.size(); ++i) {
        valueTexts[i].Set(fmt::format("{}: {}", TheN[i], Arithmetic::Truncate(TheCreatNum[i])));
    }
}

void TheCreating::ShowProgress() {
    // Clamping keeps the result between 0 and 100, and the total must be above zero. 3 of 8 hours
    // gives 300 / 8 = 37 percent and a fill of 0.37.
    const int percent = std::clamp(PPS, 0, daGaoWriteTotalTime) * 100 / daGaoWriteTotalTime;
    ProsessShow.SetActive(true);
    prosessLetter.Set(fmt::format("{}%", percent));
    txt_processDes.Set(IsComplete() ? "打稿完成" : PPS > 0 ? "打稿中..." : "等待打稿");
    img_progressBar.SetFill(static_cast<float>(percent) / 100);
}

void TheCreating::CreatingInfo() {
    Old::Event::S->TheCreatingUI(true);
}

void TheCreating::Draft() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    if (WritingDesk::RefuseIfAsleep()) return;

    if (IsComplete()) {
        selfWriteOn = false;
        EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::Upload);
        // A book that already has its preparation data goes on to the site window; otherwise the
        // preparation panel opens first.
        Books().has_gousidata() ? BookNet::S->Creat() : OpenPreparation();
    } else if (Working) {
        TakeARest();
    } else {
        selfWriteOn = true;
        StartDraft();
    }
}

// Both the button and Update's resumption after sleep come here, so selfWriteOn is left to the
// caller.
void TheCreating::StartDraft() {
    WritingDesk::ResumeThinking(daGaoGouSiTime);
    WritingDesk::StartPreview({PPS, daGaoWriteTotalTime, 1});
    Working = true;
    EventCenter::Call<EventDef::OnNovelPanelContinueWorking>();
    WritingDesk::SetWriterMode(RoleType::Working);
}

void TheCreating::TakeARest() {
    if (!Working) return;
    // Without this, Update would find the draft idle and start it again on the next frame.
    selfWriteOn = false;
    WritingDesk::StopPreview({PPS, daGaoWriteTotalTime});
    StopWorking();
    WritingDesk::SetWriterMode(RoleType::Rest);
}

void TheCreating::StopWorking() {
    Working = false;
    EventCenter::Call<EventDef::OnNovelPanelPauseWorking>();
}

void TheCreating::WorkOneHour() {
    for (size_t i = 0; i < TheCreatNum.size(); ++i) TheCreatNum[i] += Increase[i];
    ShowValues();
    RoleDataModel::Instance().SetTheCreatNum(TheCreatNum);
    Books().finishedgousi() ? WriteOneHour() : OutlineOneHour();
}

// Thought is tested twice because this hour may be the one that completes it. finishedgousi is
// then set, and writing begins with the next hour worked.
void TheCreating::OutlineOneHour() {
    WritingDesk::ResumeThinking(daGaoGouSiTime);
    if (!WritingDesk::HasThoughtEnough()) WritingDesk::ThinkOneHour();
    if (!WritingDesk::HasThoughtEnough()) return;
    WritingDesk::ShowProgress({PPS, daGaoWriteTotalTime, 1});
    Books().set_finishedgousi(true);
    if (!Books().has_gousidata()) OpenPreparation();
}

void TheCreating::WriteOneHour() {
    ++PPS;
    WritingDesk::ShowProgress({PPS, daGaoWriteTotalTime, 1});
    ShowProgress();
    // With 8 hours in total this fires at hour 7, one before the end, and again at hour 8.
    if (PPS + 1 >= daGaoWriteTotalTime) EventCenter::Call<EventDef::OnNovelPanelForceFinished>();
    if (IsComplete()) ChargePP();
}

// StopWorking keeps further hours from being counted, so completion is handled once. Drafting
// stays true, which lets Update offer the upload button.
void TheCreating::ChargePP() {
    StopWorking();
    WritingDesk::SetWriterMode(RoleType::Rest);
    Guide::S->GuideCharge(GuideId::FirstUpload);
    WritingDesk::ClearDesk();
}
