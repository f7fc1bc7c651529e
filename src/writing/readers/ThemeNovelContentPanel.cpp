/*
 * Loads the text of one chapter into the page component and places it by the hours already spent,
 * while game events pause, resume, finish or re-speed the scrolling. `Init` takes the novel and
 * shows its first text; `OnOpenIng` connects the events and buttons. Composing the text also
 * brings up the character line for that chapter. When the page component signals a wait, the panel
 * takes one block on game time, and `timeBlocked` records that it holds it. Reading on or closing
 * the panel must give that block back.
 */
#include "writing/readers/ThemeNovelContentPanel.h"

#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/GameEnums.h"
#include "shell/util/Utf8.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/readers/NovelText.h"
#include "writing/readers/TextPageAdjust.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(ThemeNovelContentPanel);

namespace {

constexpr int kLiveLineFeeds = 1;

RoleData::PublicSettingData& Preferences() {
    return *RoleDataModel::Instance().GetPublicData().mutable_publicsetting();
}

}  // namespace

// The novel and its setting are stored first, because `InitNovelContent` reads both. The lock is
// cleared before `SwitchMode`, which would otherwise return early and leave the stored mode
// unapplied if a slide had been cut short.
void ThemeNovelContentPanel::Init(const RoleData::ThemeNovelData& novel, const NovelProgressMessage& hours,
                                  bool working) {
    curNovelData = novel;
    curNovelSetting = NovelText::NovelOf(curNovelData);
    swichLock = false;
    SwitchMode(Preferences().novelcontentreadmode());
    InitNovelContent(hours);
    if (working) {
        txtpa_mainContent->ContinueScrolling();
    } else {
        txtpa_mainContent->PauseScrolling();
    }
}

void ThemeNovelContentPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    const Lifetime use = WhileOpen();
    txtpa_mainContent->AddScrollSignalHandle(use.Guard([this] { WaitScrollSignal(); }),
                                             use.Guard([this] { WaitScrollSignalObviously(); }));
    EventCenter::AddListener<EventDef::OnNovelPanelInitContent>(
        use, [this](const NovelProgressMessage& hours) { InitNovelContent(hours); });
    EventCenter::AddListener<EventDef::OnNovelPanelContinueWorking>(use,
                                                                    [this] { txtpa_mainContent->ContinueScrolling(); });
    EventCenter::AddListener<EventDef::OnNovelPanelPauseWorking>(use, [this] { txtpa_mainContent->PauseScrolling(); });
    EventCenter::AddListener<EventDef::OnNovelPanelForceFinished>(use,
                                                                  [this] { txtpa_mainContent->FinishScrolling(); });
    EventCenter::AddListener<EventDef::OnNovelPanelWorkingSpeedChanged>(
        use, [this](int speed) { ChangeNovelScrollSpeed(speed); });
    EventCenter::AddListener<EventDef::OnNovelPanelContentClosed>(use, [this] { ClosedCasually(); });

    // Flips between 0 and 1. `curMode` changes when the knob arrives, and the lock drops the
    // clicks made before that.
    AddBtnListener(btn_modeSwitch, [this] { SwitchMode((curMode + 1) % 2); });
    AddBtnListener(
        btn_topClose, [this] { ClosedManually(); }, false);
    AddBtnListener(
        btn_downClose, [this] { ClosedManually(); }, false);
    AddBtnListener(
        btn_continue, [this] { SendScrollSignal(); }, false);

    EventCenter::Call<EventDef::SetCommentRedBagPosOnNovelPanelOpenedOrNot>(true);
    // Both start hidden: the button appears with the first wait signal, the hint with the second.
    btn_continue.SetActive(false);
    obj_anim_continuePlz.SetActive(false);
    Preferences().set_alwaysshownovelcontent(true);
}

void ThemeNovelContentPanel::OnCloseIng() {
    EventCenter::Call<EventDef::SetCommentRedBagPosOnNovelPanelOpenedOrNot>(false);
    txtpa_mainContent->RemoveScrollSignalHandle();
    txtpa_mainContent->PauseScrolling();
    // Closing in the middle of a wait must give back the block on time, or the game clock would
    // stay stopped with no button left to release it. The flag keeps the count from being lowered
    // when this panel holds no block.
    if (timeBlocked) {
        PanelMgr::Instance().DecreaseBlockTimeFlowCount();
        timeBlocked = false;
    }
    lineTyping.Stop();
    Clear();
}

// The knob's tween is what releases `swichLock`, so killing it goes together with clearing the
// lock. `sldata` is dropped along with the portrait; if it stayed, the same line would be taken as
// still on show and its portrait would not be opened again.
void ThemeNovelContentPanel::Clear() {
    Tween::KillAll(this);
    sldata.reset();
    swichLock = false;
    PanelMgr::Instance().CloseAllSingle(trans_custSingle);
}

void ThemeNovelContentPanel::ShowModeLabels(int mode) {
    const bool careful = mode == kCarefulMode;
    txt_curMode.Set(careful ? "严谨模式" : "快速模式");
    txt_nextMode.Set(careful ? "快速" : "严谨");
    txt_nextMode.SetAlign(careful ? Align::Left : Align::Right);
}

// The lock is held from here until the knob has finished sliding, 0.3 seconds later, and calls in
// between are dropped. The page and the stored preference change at once, the labels and `curMode`
// when the knob arrives.
void ThemeNovelContentPanel::SwitchMode(int mode) {
    if (swichLock) return;
    swichLock = true;
    // Whatever is not 1 counts as quick mode, so a stored 7 would be applied and saved as 0.
    mode = mode == kCarefulMode ? kCarefulMode : kQuickMode;
    txtpa_mainContent->SetMode(mode);
    Preferences().set_novelcontentreadmode(mode);
    Tween::MoveX(img_curMode, mode == kCarefulMode ? kKnobX : -kKnobX, kKnobSeconds).OnComplete(this, [this, mode] {
        ShowModeLabels(mode);
        curMode = mode;
        swichLock = false;
    });
}

// The speed kept here is the base from which `ChangeNovelScrollSpeed` works out its ratio.
void ThemeNovelContentPanel::InitNovelContent(const NovelProgressMessage& hours) {
    curWritingSpeed = hours.speed;
    const TheUpdateingBookItem* book =
        TheUpdatingBook::S && TheUpdatingBook::S->UpdatingBook ? &*TheUpdatingBook::S->UpdatingBook : nullptr;
    // `Chapter` counts the chapters already done, so with 12 done the text is that of chapter 13.
    // Without a serial it is chapter 1. The chapter is a finishing one when its number equals
    // `End`.
    const int chapter = book ? book->Chapter + 1 : 1;
    curChapterNovelContentStr = GetThemeNovelContentByChapter(chapter, book && book->End == chapter);
    txtpa_mainContent->SetStr(curChapterNovelContentStr);
    txtpa_mainContent->ToPageAutollyWithScrollByUsedTimeAndTotalTime(hours.usedHours, hours.totalHours);
}

// Has a side effect: asking for the text also switches the character line on screen to that
// chapter's.
std::string ThemeNovelContentPanel::GetThemeNovelContentByChapter(int chapter, bool isFinishing) {
    CheckAndShowCharacterLine(chapter);
    if (!curNovelSetting) return NovelText::Compose(chapter, "", kLiveLineFeeds);
    return NovelText::ChapterText(*curNovelSetting, curNovelData, chapter, isFinishing, kLiveLineFeeds);
}

// The first line for the chapter wins. The pointer leads into `curNovelData`, so it must not be
// kept across a change to the novel.
const RoleData::NovelCharacterStageLineData* ThemeNovelContentPanel::FindStageLineDataByCurChapter(int chapter) const {
    for (const RoleData::NovelCharacterStageLineData& line : curNovelData.stagelines())
        if (line.chapternum() == chapter) return &line;
    return nullptr;
}

void ThemeNovelContentPanel::CheckAndShowCharacterLine(int chapter) {
    // A novel that is not self-made gets its lines filled in on first need, in the panel's own
    // copy.
    if (!curNovelData.isselfcust() && curNovelData.stagelines().empty())
        CommonUtil::SetThemeNovelCharacterStageLines(curNovelData);
    const RoleData::NovelCharacterStageLineData* line = FindStageLineDataByCurChapter(chapter);
    // The same line is already up, so its typing goes on undisturbed when the chapter is loaded
    // again, for instance by `OnNovelPanelInitContent`.
    if (sldata && line && sldata->SerializeAsString() == line->SerializeAsString()) return;

    lineTyping.Stop();
    PanelMgr::Instance().CloseAllSingle(trans_custSingle);
    sldata = line ? std::optional(*line) : std::nullopt;
    const int cast = curNovelData.allcharacterdata_size();
    // With a cast of 3 the index must be 0 to 2. Otherwise, or with no line or a self-made novel,
    // the whole line box is hidden.
    if (!line || curNovelData.isselfcust() || line->characterindex() < 0 || line->characterindex() >= cast) {
        obj_stageLine.SetActive(false);
        return;
    }
    RoleData::NovelCharacterData& speaker = *curNovelData.mutable_allcharacterdata(line->characterindex());
    obj_stageLine.SetActive(true);
    txt_charCareer.Set(speaker.career());
    txt_charName.Set(CommonUtil::GetCharacterFullNameByNovelCharacterData(speaker));
    // A speaker without a look of their own gets one that carries just the gender, so the portrait
    // view has data to open with.
    if (!speaker.has_custdata()) speaker.mutable_custdata()->set_gender(speaker.gender());
    PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(trans_custSingle, speaker.custdata());
    // The hand takes the colour of the first body part, to match the portrait. With no such part
    // it keeps the colour it had.
    for (const RoleData::CharacterCustPartData& part : speaker.custdata().custparts()) {
        if (part.type() != static_cast<int>(CharacterCustType::Body)) continue;
        img_hand.SetColor(UIUtil::ToColor(part.colorhex()));
        break;
    }
    lineTyping = StartRoutine(TypeStageLine(line->stagelinecontent()));
}

// The line is taken by value, because the routine runs on after its caller has returned and a
// reference could dangle.
Routine ThemeNovelContentPanel::TypeStageLine(std::string line) {
    txt_stageLineWords.Set("");
    if (line.empty()) co_return;
    // A backslash followed by n in the data becomes a real line break. The text is split into
    // whole UTF-8 characters, since cutting it by bytes would show broken Chinese characters. At
    // 0.025 seconds each, 40 characters take about a second.
    const std::vector<std::string> characters = Utf8::Characters(Utf8::ReplaceAll(line, "\\n", "\n"));
    std::string typed;
    for (const std::string& character : characters) {
        typed += character;
        txt_stageLineWords.Set(typed);
        co_await Seconds(kLineTypingSeconds);
    }
}

// Scales the scroll times by old speed over new: going from 1 to 2 gives 0.5, half the time. The
// check on `speed` also keeps the division from meeting a zero.
void ThemeNovelContentPanel::ChangeNovelScrollSpeed(int speed) {
    if (speed == curWritingSpeed || speed <= 0) return;
    txtpa_mainContent->SetScrollTimeStampByMulti(static_cast<float>(curWritingSpeed) / static_cast<float>(speed));
    curWritingSpeed = speed;
}

void ThemeNovelContentPanel::WaitScrollSignal() {
    // The block on time is a count, so a second signal during the same wait must not raise it
    // again; a single release would then not be enough.
    if (timeBlocked) return;
    btn_continue.SetActive(true);
    PanelMgr::Instance().AddBlockTimeFlowCount();
    timeBlocked = true;
    if (Guide::S) Guide::S->GuideCharge(GuideId::TimeStopedByReadMode);
}

// Adds the hint alone; time has been dealt with by `WaitScrollSignal`.
void ThemeNovelContentPanel::WaitScrollSignalObviously() {
    obj_anim_continuePlz.SetActive(true);
}

// Gives back the one block taken by `WaitScrollSignal`, and does nothing when no wait is on.
void ThemeNovelContentPanel::SendScrollSignal() {
    if (!timeBlocked) return;
    timeBlocked = false;
    txtpa_mainContent->SendScrollSignal();
    PanelMgr::Instance().DecreaseBlockTimeFlowCount();
    btn_continue.SetActive(false);
    obj_anim_continuePlz.SetActive(false);
}

void ThemeNovelContentPanel::ClosedManually() {
    Close();
    // Overrides the true that `OnOpenIng` stored.
    Preferences().set_alwaysshownovelcontent(false);
}

void ThemeNovelContentPanel::ClosedCasually() {
    Close();
    Preferences().set_alwaysshownovelcontent(true);
}
