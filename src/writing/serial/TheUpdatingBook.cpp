/*
 * Drives the running serial from the frame update, the clock's hourly call and the next-chapter
 * button. Button_UpDate leads through the choices a chapter needs and CreatConfirm puts the writer
 * to work; Updating then spends game hours on thinking first and on words afterwards, until
 * WriteOneHour hands the full chapter to EndChapter. UpWriting is the shared switch: hours count
 * only while it is set, and a rest, sleep or the chapter's end clears it. The entry points ask
 * Running for the record afresh, because it disappears when a book is finished.
 */
#include "writing/serial/TheUpdatingBook.h"

#include <algorithm>

#include "config/DataTable.h"
#include "flow/mainscreen/DraftButtonType.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/ThinkandCom.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/inspiration/LightSlider.h"
#include "writing/serial/WritingDesk.h"
#include "writing/strategy/CCC.h"
#include "writing/themes/SubThemeChosenPanel.h"

REGISTER_COMPONENT(TheUpdatingBook);

using WritingDesk::Books;

namespace {

constexpr int kFallbackSiteId = 10008;  // For a saved serial that names no site.
constexpr int kLowInspiration = 9;

bool SubThemeIsDue(const TheUpdateingBookItem& book) {
    // The number of sub-themes already held selects the next setting, so they fall due one at a
    // time.
    const SubThemeSetting* next = DataTable::FindSubThemeSettingByAddedThemeNum(Books().subthemeidlist_size());
    return next && book.Chapter >= CommonUtil::ToInt32(next->subbedChapter) &&
           RoleManager::Instance().CurNetLevel() + 1 >= CommonUtil::ToInt32(next->netLevel);
}

void ChooseSubTheme() {
    const int siteLevel = RoleManager::Instance().CurNetLevel();
    Guide::S->GuideCharge(GuideId::FirstChooseSubTheme);
    // Counted from 0, so 4 means level 5, and 2 and 3 mean levels 3 and 4.
    if (siteLevel >= 4) {
        Guide::S->GuideCharge(GuideId::ChooseSubThemeOnLv5Net);
    } else if (siteLevel >= 2) {
        Guide::S->GuideCharge(GuideId::ChooseSubThemeOnLv3toLv4Net);
    }
    PanelMgr::Instance().OpenPanel<SubThemeChosenPanel>(PanelParentType::None);
}

void ReportWritingHour(const TheUpdateingBookItem& book) {
    AchievementManager& statistics = AchievementManager::Instance();
    statistics.ChangeProcess(TaskType::FansNum, Role::Fans);
    TheUpdatingBook::ReportReaders(book);
    RoleManager::Instance().Honour(HonourType::RepeatChapterNum);
    statistics.ChangeProcess(TaskType::WeekRank, Arithmetic::Truncate(book.Rank));
}

DraftButtonType DraftButtonFor(const TheUpdateingBookItem& book) {
    if (book.Chapter == book.End) return DraftButtonType::finish;
    return TheUpdatingBook::UpWriting ? DraftButtonType::restToWork : DraftButtonType::workToRest;
}

}  // namespace

void TheUpdatingBook::Awake() {
    S = this;
    // These statics outlive the component, so a new scene must clear what the last one left.
    // Running stays null until Uploading is set again.
    Uploading = false;
    UpWriting = false;
    EventCenter::Call<EventDef::OnNovelPanelPauseWorking>();
}

void TheUpdatingBook::Update() {
    if (!RoleDataModel::Instance().InitOk) return;
    if (const Serial* book = Running()) FollowSleep(*book);

    // Waking up may have finished the book, so the record is asked for anew.
    Serial* book = Running();
    if (book) EventCenter::Call<EventDef::ChangeDraftButton>(DraftButtonFor(*book));
    display.Refresh(book, UserGoal);
    runs.Refresh(book);
}

TheUpdateingBookItem* TheUpdatingBook::Running() {
    // The optional alone proves nothing, since it holds a blank record before the first serial;
    // Uploading must be set too.
    return Uploading && S && S->UpdatingBook ? &*S->UpdatingBook : nullptr;
}

bool TheUpdatingBook::HasStrategy(StrategyFunctionType function) const {
    return std::ranges::find(TypeList, function) != TypeList.end();
}

int TheUpdatingBook::WordsPerChapter() const {
    const auto site = Zishu.find(Books().curnetsettingid());
    return site == Zishu.end() ? 0 : site->second;
}

void TheUpdatingBook::ReportReaders(const TheUpdateingBookItem& book) {
    AchievementManager::Instance().ChangeProcess(TaskType::UserNum, Arithmetic::Truncate(book.Users()));
    RoleManager::Instance().Honour(HonourType::RepeatKanGuo);
}

// The order of the branches is their precedence. Between chapters one tap settles one choice: a
// due sub-theme first, then a strategy if none is in force, then the inspiration.
void TheUpdatingBook::Button_UpDate() {
    Serial* book = Running();
    if (!book) return;

    if (WritingDesk::RefuseIfAsleep()) {
        ThinkandCom::S->Addthink("睡觉呢！");
    } else if (book->Chapter == book->End) {
        // Saving comes first because it reads the record, which is gone once the book is finished.
        // Nothing may use `book` after these two calls.
        RoleManager::Instance().SaveFinishBook(*book);
        ReallyFinishBook(*book);
    } else if (Role::Enegy() <= 0) {
        PanelMgr::Instance().OpenFloatWindow("没体力了！");
        ThinkandCom::S->Addthink("没体力了！");
    } else if (WritingDesk::WriterIs(RoleType::Working)) {
        TakeARest();
    } else if (book->NowZiShu != Serial::kNoChapterInProgress) {
        CreatConfirm();
    } else if (SubThemeIsDue(*book)) {
        ChooseSubTheme();
    } else if (TypeList.empty()) {
        // ChargeType empties the list when a strategy has used up its chapters, which brings the
        // player back here.
        Celue();
        Guide::S->GuideCharge(GuideId::Strategy);
    } else {
        ChooseInspiration();
    }
}

void TheUpdatingBook::Celue() {
    // Repeated taps must not stack a second window on an open one.
    if (CCC::S) return;
    UIUtil::SetThePostion(Node::Instantiate(CCC::kTemplate, Scene::Find("Event2")));
}

void TheUpdatingBook::ChooseInspiration() {
    if (Books().remaincelvechapter() == 0) {
        EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseStrategy);
    }
    LightSlider::S->ChooseOrRepeat();
}

void TheUpdatingBook::ChnageLight(int lightCut) {
    Serial* book = Running();
    if (!book) return;
    Role::SetLight(Role::Light() - lightCut);
    if (Role::Light() <= kLowInspiration) Guide::S->GuideCharge(GuideId::LightWarning);
    Role::ChangeLight();
    // Kept so that the ChaoShuPing strategy can give the same amount back at the chapter's end.
    book->Light = lightCut;
    SerialDisplay::ShowChapterProgress(book->NowZiShu, WordsPerChapter());
}

void TheUpdatingBook::SetGousiState(bool finishedGousi) {
    Books().set_finishedgousi(finishedGousi);
}

void TheUpdatingBook::CreatConfirm() {
    const Serial* book = Running();
    if (!book) return;
    UpWriting = true;
    // Writing has begun, so a pending automatic press must not follow at the next rest and press
    // the button again.
    resumeOnRest = false;
    EventCenter::Call<EventDef::OnNovelPanelContinueWorking>();
    WritingDesk::SetWriterMode(RoleType::Working);
    WritingDesk::ShowBookPage();

    WritingDesk::ResumeThinking(Books().curgousitime());
    // With no thinking time set, the thinking stage counts as done and Updating writes from the
    // first hour.
    if (Books().curgousitime() == 0) SetGousiState(true);
    // Must be settled before the preview below, as WordsPerChapter looks its words up by site id.
    if (Books().curnetsettingid() == 0) Books().set_curnetsettingid(kFallbackSiteId);
    WritingDesk::StartPreview({book->NowZiShu, WordsPerChapter(), Role::CurSpeed()});
}

void TheUpdatingBook::TakeARest() {
    const Serial* book = Running();
    if (!book || !WritingDesk::WriterIs(RoleType::Working)) return;
    StopWriting(*book);
    WritingDesk::SetWriterMode(RoleType::Rest);
}

// Leaves the writer's mode alone: TakeARest sets it to rest afterwards, while FollowSleep must
// keep the writer asleep.
void TheUpdatingBook::StopWriting(const Serial& book) {
    UpWriting = false;
    EventCenter::Call<EventDef::OnNovelPanelPauseWorking>();
    WritingDesk::StopPreview({book.NowZiShu, WordsPerChapter()});
}

// Works across frames: falling asleep at work stops the chapter and sets the flag, and the first
// rest after waking presses the button. That press goes through the same checks as a tap, so it
// may also open a choice or refuse.
void TheUpdatingBook::FollowSleep(const Serial& book) {
    if (UpWriting && WritingDesk::WriterIs(RoleType::Sleep)) {
        StopWriting(book);
        resumeOnRest = true;
    } else if (resumeOnRest && WritingDesk::WriterIs(RoleType::Rest)) {
        resumeOnRest = false;
        // Finishing the book is the player's own tap, also when it stood at its end when the game was saved.
        if (book.Chapter != book.End) Button_UpDate();
    }
}

void TheUpdatingBook::Updating(int time1, int time2) {
    Serial* book = Running();
    // Nobody works through the hour in which the date turns.
    if (!book || !UpWriting || time1 <= time2) return;

    const int speed = Role::CurSpeed();
    EventCenter::Call<EventDef::OnNovelPanelWorkingSpeedChanged>(speed);
    if (!Books().finishedgousi()) {
        WritingDesk::ResumeThinking(Books().curgousitime());
        // If the thinking is already enough, this same hour goes on to writing.
        if (!WritingDesk::HasThoughtEnough()) {
            SpendThinkingHour(*book, speed);
            return;
        }
        SetGousiState(true);
    }
    WriteOneHour(*book, speed);
    // Comes after the hour's writing, so a chapter that just ended is reported with its new
    // readers and rank.
    ReportWritingHour(*book);
}

void TheUpdatingBook::SpendThinkingHour(const Serial& book, int speed) {
    WritingDesk::ThinkOneHour();
    // The hour that completes the thinking writes no words; they start with the next one.
    if (!WritingDesk::HasThoughtEnough()) return;
    WritingDesk::ShowProgress({book.NowZiShu, WordsPerChapter(), speed});
    SetGousiState(true);
}

void TheUpdatingBook::WriteOneHour(Serial& book, int speed) {
    const int words = WordsPerChapter();
    book.NowZiShu += speed;
    SerialDisplay::ShowChapterProgress(book.NowZiShu, words);
    WritingDesk::ShowProgress({book.NowZiShu, words, speed});
    // Raised when one more hour would fill the chapter: with 3,000 words at 400 an hour, from
    // 2,600 on. It holds in the filling hour as well.
    if (words - book.NowZiShu <= speed) EventCenter::Call<EventDef::OnNovelPanelForceFinished>();
    // Words beyond the chapter's length are not carried over, since EndChapter resets the count.
    if (book.NowZiShu >= words) EndChapter(book);
}
