/*
 * Drives the tutorial overlay with taps and events and checks which control a step points at, what
 * ends the step and what it does to the game clock. The row tests at the top need no running game;
 * the tests after them start a role first, because progress lives in the role's record and the
 * overlay in the manager. The later ones reset a single step with Reopen, wait for its finger and
 * then act. Clock stops are read from PanelMgr's count of blocks, which a shown step holds up by
 * one until it ends or gives way.
 */
#include <gtest/gtest.h>

#include <functional>

#include "career/letters/Hetong.h"
#include "career/letters/LetterManerge.h"
#include "config/DataTable.h"
#include "engine/device/Desktop.h"
#include "flow/FlowTest.h"
#include "flow/clock/Main.h"
#include "flow/phone/CellPhonePanel.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "flow/tutorial/NewGuideManager.h"
#include "flow/tutorial/NewGuideSteps.h"
#include "home/encounters/QuickTimeEventPanel.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/drafting/TheCreating.h"
#include "writing/inspiration/LightSlider.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/sites/BookNet.h"
#include "writing/strategy/CCC.h"

namespace {

using enum NewGuideIdType;

NewGuideManager& Tutorial() {
    return NewGuideManager::Instance();
}

// The tests read 1 as a step still open and 2 as one accomplished; Reopen writes the same 1 into
// the role's progress.
int Status(NewGuideIdType id) {
    return Tutorial().CheckNewGuideStatus(id);
}

// Fetched afresh on every call, since a step that ends or stands aside takes its overlay with it
// and the result turns null.
NewGuideCanvas* Overlay() {
    return Tutorial().newGuideCanvas.Get();
}

// The manager's state, the running id and a live overlay must all agree. Because the overlay is
// part of the test, an expression that asks Shows first may go on to use Overlay() without a null
// check.
bool Shows(NewGuideIdType id) {
    return Tutorial().newGuideStatus == NewGuideStatus::OpeningPanel && Tutorial().runningId == id && Overlay();
}

// Opens one step again on a role that has finished the tutorial.
void Reopen(NewGuideIdType id) {
    // Edits the role's own record in place, so a role must have been started.
    auto& progress = *RoleDataModel::Instance().GetRoleInfo().mutable_newguidedata();
    for (int i = 0; i < progress.idlist_size(); ++i) {
        // Touches the matching entry alone. An id that the record doesn't list is not added, and
        // the step then stays as it was.
        if (progress.idlist(i) == static_cast<int>(id)) progress.set_accomplishstatus(i, 1);
    }
    // Comes after the edit, so that the manager starts over with the step already marked open.
    Tutorial().Init();
}

// Until the step points at its present control.
Node WaitForFinger(NewGuideIdType id) {
    // Shows runs first and guards the Target() call. A step that has just a tip and no finger
    // never meets this condition, so such a step can't be waited for here.
    Player::WaitUntil([id] { return Shows(id) && Overlay()->Target(); },
                      "the finger of step " + std::to_string(static_cast<int>(id)));
    return Overlay()->Target();
}

constexpr int signingLetter = 10001;

// Reports a step as accomplished through the event alone, without a tap, so a test can also send
// reports for a step that isn't running or has already ended.
void Raise22(NewGuideIdType id) {
    EventCenter::Call<EventDef::AccomplishNewGuide>(id);
}

// Fills the four text columns that the sub-steps are built from. Paths, tips and directions are
// lists joined by "|".
NewGuideSetting Row(const char* focus, const char* tips, const char* directions, const char* onlyTips) {
    NewGuideSetting row;
    row.focusbtnPath = focus;
    row.GuideTips = tips;
    row.FingerDirection = directions;
    row.onlyTips = onlyTips;
    return row;
}

TEST(TutorialRows, SubStepsFollowTheFocusPaths) {
    // The focus paths set the number of sub-steps. Three paths with two tips and one direction
    // give three entries, the gaps filled by an empty tip and direction "0"; one path with two
    // tips drops the second; no path gives no sub-step, even with a tip present.
    const struct {
        NewGuideSetting row;
        std::vector<NewGuideSteps::SubStep> expected;
    } cases[] = {
        {Row("a|b|c", "一|二", "1", ""), {{"a", "一", "1", false}, {"b", "二", "0", false}, {"c", "", "0", false}}},
        {Row("a", "一|多余", "2|3", "1|1"), {{"a", "一", "2", true}}},
        {Row("", "一", "1", "1"), {}},
    };
    for (const auto& [row, expected] : cases) {
        const std::deque<NewGuideSteps::SubStep> steps = NewGuideSteps::SubStepsOf(row);
        // Stops the test on a mismatch, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(steps.size(), expected.size()) << row.focusbtnPath;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].path, expected[i].path);
            EXPECT_EQ(steps[i].tip, expected[i].tip);
            EXPECT_EQ(steps[i].direction, expected[i].direction);
            EXPECT_EQ(steps[i].onlyTip, expected[i].onlyTip);
        }
    }
}

TEST(TutorialRows, FingerTurnsByDirection) {
    // A turn of 0 and no turn at all are different results: "0" leaves the finger as drawn, while
    // "4" and the empty string yield no value.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0", 0.0F}, {"1", 180.0F}, {"2", 90.0F}, {"3", 270.0F}, {"4", std::nullopt}, {"", std::nullopt}};
    for (const auto& [direction, turn] : cases) EXPECT_EQ(NewGuideSteps::FingerTurn(direction), turn) << direction;
}

TEST(TutorialRows, OneLetterPulsesAtATimeAndStartsAgain) {
    const std::string head = "<size=32><color=#FFFFFF>";
    const std::string tail = "</color></size>";
    const char* shown[] = {"创作吧", "创作吧", "创作吧", "创作吧"};
    // The index counts characters, not bytes, and wraps at the end: for three characters, index 3
    // is 3 % 3 = 0, so the first one is large again.
    const std::string expected[] = {head + "创" + tail + "作吧", "创" + head + "作" + tail + "吧",
                                    "创作" + head + "吧" + tail, head + "创" + tail + "作吧"};
    for (int index = 0; index < 4; ++index) EXPECT_EQ(NewGuideSteps::PulsedTip(shown[index], index), expected[index]);
    // An empty tip has no length to wrap the index by, so it must come back empty whatever the
    // index.
    EXPECT_EQ(NewGuideSteps::PulsedTip("", 3), "");
    // The enlarged "<" is escaped, which leaves the rest, "b>", without an opening bracket to form
    // a tag.
    EXPECT_EQ(NewGuideSteps::PulsedTip("<b>", 0), head + "&lt;" + tail + "b>") << "a tip is text, never markup";
}

TEST(Tutorial, FirstStepWaitsForTheWelcomeAndStopsTimeUntilTapped) {
    // Unlike the tests that call Reopen, this one keeps the tutorial of a new role, so the first
    // step comes by itself once the notices are gone.
    Setups::StartRole({.skipTutorial = false});
    Player::Wait(1);
    EXPECT_FALSE(Overlay()) << "the editor's welcome is on screen";
    Setups::DismissNotices();
    WaitForFinger(CreateNewBook);
    EXPECT_EQ(Overlay()->Target().Name(), "btn_createNew");
    // Taken while the step is up, so the number includes the step's own stop; after the step ends
    // it must be exactly one lower.
    const int blocksWhileShown = PanelMgr::Instance().GetBlockTimeFlowCount();
    const int hour = Main::TimeShow();
    // Long enough for the clock to move on if the step didn't hold it; the hour must read the same
    // afterwards.
    Player::Wait(10);
    EXPECT_EQ(Main::TimeShow(), hour);
    Player::Until("点这里，开一本新书吧");

    Player::TapAt({0, 0});
    EXPECT_TRUE(Shows(CreateNewBook)) << "a forced step ignores taps beside its control";
    // Ends the step by its event, so no new book window opens and the block count below reflects
    // the overlay alone.
    Raise22(CreateNewBook);
    EXPECT_EQ(Status(CreateNewBook), 2);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), blocksWhileShown - 1);
}

// The window's close button asks in the tutorial too, with every answer in reach above its shade; back in the game, the
// step points again where it stood.
TEST(Tutorial, StandsAsideWhileTheCloseButtonAsks) {
    Setups::StartRole({.skipTutorial = false});
    Player::Wait(1);
    Setups::DismissNotices();
    WaitForFinger(CreateNewBook);
    // Going back has to be tried first, since it returns to the game and allows a second round.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving" : "going back");
        Player::CloseWindow();
        Player::Wait(0.5F);
        EXPECT_FALSE(Overlay());
        for (const char* answer : {"返回游戏", "不保存退出", "保存并退出"})
            EXPECT_TRUE(Player::CanTap(answer)) << answer;
        // Leaves the question open, because the tap after the loop still needs one of its answers.
        if (leave) break;
        Player::Tap("返回游戏");
        EXPECT_EQ(WaitForFinger(CreateNewBook).Name(), "btn_createNew");
        // Standing aside is not finishing: the step keeps status 1 and the finger returns to the
        // same control.
        EXPECT_EQ(Status(CreateNewBook), 1);
    }
    Player::Tap("保存并退出");
    Player::Wait(0.5F);
    EXPECT_TRUE(engine::Desktop::QuitRequested());
}

TEST(Tutorial, WindowStepWalksItsControlsAndGivesUpWhenTheWindowCloses) {
    Setups::StartRole();
    Reopen(ChooseThemeType);
    Player::Wait(1);
    EXPECT_FALSE(Overlay()) << "its window is not open";
    // Taken before the window opens, to show that giving up the step hands back every stop it
    // took.
    const int blocksBefore = PanelMgr::Instance().GetBlockTimeFlowCount();

    Player::Tap("btn_createNew");
    EXPECT_EQ(WaitForFinger(ChooseThemeType).Path(), Scene::Find("type0/img").Path());
    // Closes the window while the finger is still on the first control, which leaves the step open
    // to be tried again.
    Player::Tap("CreatNew(Clone)/content/btn_close");
    Player::Wait(0.5F);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Status(ChooseThemeType), 1);
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), blocksBefore);

    // Opened a second time, the window makes the step begin again at its first control, not where
    // an earlier try might have got to.
    Player::Tap("btn_createNew");
    Player::Tap(WaitForFinger(ChooseThemeType));
    // The overlay is tested first because it may be missing for a moment between two sub-steps.
    Player::WaitUntil([] { return Overlay() && Overlay()->Target().Path() == Scene::Find("theme0/img").Path(); },
                      "the finger on the first theme");
    Player::Tap(Overlay()->Target());
    Player::WaitUntil([] { return Overlay() && Overlay()->Target().Name() == "btn_create"; }, "the finger on create");
    EXPECT_EQ(Status(ChooseThemeType), 1);
    // The finger now stands on the last control, so closing the window here finishes the step,
    // whereas the same act at the first control left it open.
    Player::Tap("CreatNew(Clone)/btn_emptyClose");
    EXPECT_EQ(Status(ChooseThemeType), 2) << "closing the window by its outside ends the step at once";
    EXPECT_FALSE(Overlay());
}

TEST(Tutorial, LaterRowsWinAndHintsGateTheStart) {
    Setups::StartRole();
    // Zero means the welcome hint hasn't been shown; the step is open but must hold back until the
    // value is 1.
    Guide::S->Guides[0] = 0;
    Reopen(CreateNewBook);
    Player::Wait(1);
    EXPECT_FALSE(Overlay()) << "the welcome hint has not been shown";

    Guide::S->Guides[0] = 1;
    NewGuideManager::ReadyToClickGoToWorkType = true;
    // CreateNewBook is still open from above, so two steps now compete. ChooseWorkType must come
    // first, and CreateNewBook must follow once it has ended.
    Reopen(ChooseWorkType);
    WaitForFinger(ChooseWorkType);
    Player::TapAt({0, 0});
    EXPECT_EQ(Status(ChooseWorkType), 2) << "a step that does not force the player ends on any tap";
    WaitForFinger(CreateNewBook);
}

TEST(Tutorial, WaitsForTheNpcDialogButStaysUnderIt) {
    Setups::StartRole();
    Reopen(CreateNewBook);
    // The dialog is up before the overlay, so the step has to wait until it is dismissed.
    EventMake::S->CreatTongzhi({"先看看这个"}, {"先看看这个"}, {}, -1, false, {}, NPCType::bianji);
    Player::Wait(1);
    EXPECT_FALSE(Overlay());
    Setups::DismissNotices();
    WaitForFinger(CreateNewBook);

    // The order is reversed here: a dialog that arrives once the step is showing must not take the
    // overlay away.
    EventMake::S->CreatTongzhi({"还有一件事"}, {"还有一件事"}, {}, -1, false, {}, NPCType::bianji);
    Player::Wait(1);
    EXPECT_TRUE(Shows(CreateNewBook));
}

TEST(Tutorial, IgnoresReportsOfOtherStepsAndOfClosedOnes) {
    Setups::StartRole();
    Reopen(CreateNewBook);
    // Sent before any wait, when no overlay exists yet; such a report must not count as progress.
    Raise22(CreateNewBook);
    EXPECT_EQ(Status(CreateNewBook), 1) << "reported before its overlay opened";
    WaitForFinger(CreateNewBook);
    // Both kinds of report name a different step, so the running one has to stay on screen.
    Raise22(ChooseSpeed);
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(ChooseSpeed);
    EXPECT_TRUE(Shows(CreateNewBook));
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(CreateNewBook);
    EXPECT_EQ(Status(CreateNewBook), 2) << "the last sub-step ends the step";
    // Taken after the step has ended. A second report for it must not release another stop, or the
    // count would fall below what other panels hold.
    const int blocks = PanelMgr::Instance().GetBlockTimeFlowCount();
    Raise22(CreateNewBook);
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), blocks);
}

TEST(Tutorial, AReloadOfTheSceneTakesTheOverlayAndItsStopWithIt) {
    Setups::StartRole();
    Reopen(CreateNewBook);
    WaitForFinger(CreateNewBook);
    // Leaves with the step still open, so the overlay and its stop must go without the step being
    // accomplished.
    FlowTest::SaveAndQuit();
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
}

// Each step of a built screen, as the game brings it: its finger lands on a control that a tap reaches above the
// shade, and that tap ends the step, whether the finger stays down a frame or the press and release come within one,
// as a quick click's do.
TEST(Tutorial, EveryStepPointsAtAControlThatEndsIt) {
    // Sets the draft's progress to its full writing time, so the screen is that of a finished
    // draft without playing the hours.
    const auto draftDone = [] {
        Setups::StartDraft();
        TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
    };
    const auto sites = [] {
        Setups::StartDraft();
        TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
        BookNet::S->Creat();
    };
    // Each set-up runs on a freshly started role, before the step is reopened, and has to bring up
    // the screen that holds the step's control.
    const struct {
        NewGuideIdType id;
        std::function<void()> setUp;
        bool tapBeside = false;  // The control leads to a screen that this test does not follow.
    } steps[] = {
        {CreateNewBook, [] {}},
        {DaGao, [] { Setups::StartDraft(); }},
        {Upload, draftDone},
        {UploadBookNet, sites},
        {ChangeBookNet, sites},
        {ChooseSpeed, [] {}},
        {Strength, [] {}},
        {Light_activitity, [] {}},
        {Score_Activity, [] {}},
        {Sign_cellPhone, [] {}, true},
        {ChooseWorkType, [] { NewGuideManager::ReadyToClickGoToWorkType = true; }},
        {OpenLightChoose,
         [] {
             Setups::StartSerial();
             LightSlider::S->CreatSlider();
         }},
        {Keng, [] { Setups::StartSerial(); }},
        {HitTheButton,
         [] {
             Setups::StartSerial();
             EventMake::S->CreatEvent(EventIndex::signingSale);
         }},
        {Mail_letter,
         [] {
             Setups::StartSerial();
             // The letter must exist before the list is opened in the next statement, so that the
             // list has a row for the finger to point at.
             LetterManerge::S->LetterNew(signingLetter, "豆芽小站", LetterManerge::kNoSeal);
             LetterManerge::S->OpenLetterList(Node::Create("mailbox", Scene::Find("Canvas/Panel")));
         }},
        {HeTong_Sign,
         [] {
             Setups::StartSerial();
             LetterManerge::S->LetterNew(signingLetter, "豆芽小站", LetterManerge::kNoSeal);
             // Reads the first letter of the book's record, so it has to follow LetterNew, and the
             // contract window is created only once its letter is set.
             Hetong::S->Letter = RoleDataModel::Instance().GetBookData().letterdata(0);
             Hetong::S->CreatHetong();
         }},
        {ChooseBookName,
         [] {
             // An unprepared draft is needed here, as this step belongs to the window in which the
             // book is still being prepared.
             Setups::StartDraft({.prepared = false});
             PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
         }},
        {CellPhone_mail,
         [] { PanelMgr::Instance().OpenPanel<CellPhonePanel>(PanelParentType::None, CellPhoneOpenType::None); }},
        {QTE_StopPointer,
         [] {
             // Marks the timing game's hint as not yet shown, so that it appears after the start.
             // The set-up ends with that hint on screen, and the loop below dismisses it.
             Guide::S->Guides[Guide::GetGuideIndex(GuideId::FirstQTE)] = 0;
             PanelMgr::Instance().OpenPanel<QuickTimeEventPanel>(PanelParentType::None);
             Player::Wait(0.5F);
             Player::Tap("btn_start");
             Player::WaitUntil([] { return EventMake::S->IsOnScreen(); }, "the hint of the timing game");
         }},
        {ChooseStrategy,
         [] {
             Setups::StartSerial();
             Node::Instantiate(CCC::kTemplate, Scene::Find("Event2"));
         }},
    };
    for (const auto& [id, setUp, tapBeside] : steps) {
        // Both kinds of press get their own role and set-up, since the first one leaves the step
        // finished.
        for (const Player::Press press : {Player::Press::forAFrame, Player::Press::withinAFrame}) {
            SCOPED_TRACE(press == Player::Press::forAFrame ? "taps" : "clicks");
            SCOPED_TRACE(static_cast<int>(id));
            Setups::StartRole();
            setUp();
            // Notices are cleared twice: those of the set-up before the step is reopened, and
            // those that come up in the half second after it.
            Setups::DismissNotices();
            Reopen(id);
            Player::Wait(0.5F);
            Setups::DismissNotices();
            // One tap for each control the step points at, each time at the finger once its tip is up.
            std::string lastTip;
            // Ends as soon as the status leaves 1. Six taps is the ceiling, so a step that never
            // ends fails the status check below and doesn't loop on.
            for (int tap = 0; tap < 6 && Status(id) == 1; ++tap) {
                Player::WaitUntil(
                    [id, &lastTip] {
                        // Waiting for a tip other than the last one keeps a slow change from being
                        // tapped twice. It also means that two successive sub-steps with the same
                        // tip would never get past this wait.
                        return Shows(id) && !Overlay()->TipText().empty() && Overlay()->TipText() != lastTip;
                    },
                    "the next tip of step " + std::to_string(static_cast<int>(id)));
                lastTip = Overlay()->TipText();
                const Node target = Overlay()->Target();
                if (target) {
                    // Asks which button a tap at the target's position would reach. The target
                    // itself or something beneath it passes: for "a/btn", both "a/btn" and
                    // "a/btn/img" do.
                    const std::string reached = Button::At(target.WorldPosition()).Path();
                    EXPECT_TRUE(reached.starts_with(target.Path())) << target.Path() << " is covered by " << reached;
                }
                // A tip without a finger asks only for a tap.
                target && !tapBeside ? Player::Tap(target, press) : Player::TapAt({0, 0}, press);
                Player::Wait(0.1F);
            }
            EXPECT_EQ(Status(id), 2);
            // Quits after each round, so the overlay, open windows and clock stops don't carry
            // over into the next one.
            FlowTest::SaveAndQuit();
        }
    }
}

}  // namespace
