/*
 * Checks that a book saved and quit in the middle of the writing loop goes on after a new launch.
 * Each State pairs a function that reaches a point in the loop with one that carries on from it.
 * The first runs in a process apart, which saves through the game's own menu; this process then
 * launches, continues the save and runs the second. A last test compares the strategy rows on the
 * serial card across the same gap, passing them through a file.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../../flow/FlowTest.h"
#include "engine/core/Files.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

using namespace FlowTest;

namespace {

TheUpdateingBookItem& Serial() {
    return *TheUpdatingBook::Running();
}

// A strategy of three more chapters, so that the next chapter goes straight to the inspiration.
void ChooseAStrategy() {
    RoleData::BookData& books = WritingDesk::Books();
    books.set_strategyid(10001);
    books.add_strategyidlist(static_cast<int>(StrategyFunctionType::MoYu));
    books.set_remaincelvechapter(3);
    TheUpdatingBook::S->TypeList = {StrategyFunctionType::MoYu};
}

void StartAChapter(int thinkingHours, int written) {
    Setups::StartSerial();
    ChooseAStrategy();
    WritingDesk::Books().set_curgousitime(thinkingHours);
    TheUpdatingBook::S->CreatConfirm();
    // Set after CreatConfirm, so that this count stands whatever the confirmation put there; the
    // hour that follows then works on it.
    Serial().NowZiShu = written;
    Setups::PassHours(1);
}

// Hours pass until the chapter being written is out.
void ExpectTheChapterToEnd() {
    ASSERT_TRUE(TheUpdatingBook::Running());
    const int chapter = Serial().Chapter;
    // The bound of 48 hours turns a stalled chapter into a failed expectation instead of an
    // endless loop.
    for (int hour = 0; hour < 48 && Serial().Chapter == chapter; ++hour) Setups::PassHours(1);
    EXPECT_EQ(Serial().Chapter, chapter + 1);
    EXPECT_EQ(Serial().NowZiShu, TheUpdateingBookItem::kNoChapterInProgress);
}

// Both steps are plain function pointers, so the lambdas in the table cannot capture; whatever
// goOn needs from reach has to come through the save.
struct State {
    const char* name;  // Also the test's name.
    void (*reach)();
    void (*goOn)();
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const State& state, std::ostream* out) {
    *out << state.name;
}

const State kStates[] = {
    {"HalfAnOutline",
     [] {
         Setups::StartDraft();
         Player::Tap("btn_Draft");
         Setups::PassHours(2);
     },
     [] {
         Player::Tap("btn_Draft");
         // Two hours have already gone by before the save, so this passes more than the draft
         // needs and PPS must stop at the total.
         Setups::PassHours(TheCreating::S->daGaoGouSiTime + TheCreating::S->daGaoWriteTotalTime);
         EXPECT_EQ(TheCreating::S->PPS, TheCreating::S->daGaoWriteTotalTime);
     }},
    {"AFinishedDraft",
     [] {
         Setups::StartDraft();
         TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
     },
     [] {
         Player::Tap("btn_Draft");
         Player::Tap("UploadTo");
         EXPECT_TRUE(TheUpdatingBook::Running());
         EXPECT_FALSE(TheCreating::Drafting);
     }},
    {"NoStrategyYet", [] { Setups::StartSerial(); },
     [] {
         Player::Wait(0.5F);
         EXPECT_TRUE(Scene::Find("Celue(Clone)"));
     }},
    {"BetweenChapters",
     [] {
         Setups::StartSerial();
         ChooseAStrategy();
     },
     [] {
         Player::Wait(0.5F);
         EXPECT_TRUE(Scene::Find("LightCost(Clone)"));
         Player::Tap("LightCost(Clone)/Image/btn_confirm");
         ExpectTheChapterToEnd();
     }},
    {"ThinkingOutAChapter", [] { StartAChapter(3, 0); }, ExpectTheChapterToEnd},
    {"HalfAChapterWritten", [] { StartAChapter(0, 700); }, ExpectTheChapterToEnd},
    {"AChapterPaused",
     [] {
         StartAChapter(0, 700);
         Player::Tap("btn_Draft");
         ASSERT_FALSE(TheUpdatingBook::UpWriting);
     },
     [] {
         // The button toggles writing, so a tap while the chapter is already going would pause it.
         if (!TheUpdatingBook::UpWriting) Player::Tap("btn_Draft");
         ExpectTheChapterToEnd();
     }},
    {"AnEndReached",
     [] {
         Setups::StartSerial();
         // The next chapter out is the last, so writing one brings Chapter up to End.
         Serial().End = Serial().Chapter + 1;
         Setups::WriteChapters(1);
     },
     [] {
         Player::Wait(0.5F);
         // The finish may have started by itself during the wait; the tap is only for a serial
         // that is still running.
         if (TheUpdatingBook::Running()) Player::Tap("btn_Draft");
         Player::Until("撒花！", 5);
         EXPECT_FALSE(TheUpdatingBook::Uploading);
     }},
};

}  // namespace

class WritingRestart : public testing::TestWithParam<State> {};

// Saved and quit in a state of the writing loop, the next launch goes on from where the book stood.
TEST_P(WritingRestart, GoesOnFromWhereItStood) {
    const State& state = GetParam();
    ASSERT_TRUE(Process::RunApart([&state] {
        state.reach();
        Setups::DismissNotices();
        Player::Wait(0.1F);
        Player::Key("escape");
        Player::Tap("保存并退出");
        Player::Expect("继续游戏");
    }));
    Setups::Launch();
    StartNew::S->GoaheadGame();
    Player::Step();
    state.goOn();
}

// GoogleTest wants names that are unique and made of letters, digits or underscores, so
// State::name has no spaces.
INSTANTIATE_TEST_SUITE_P(EachState, WritingRestart, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The rows of the strategies in force on the serial card, each its name and the chapters it still covers, as shown.
std::string StrategyRowsShown() {
    std::string rows;
    for (const Node row : Scene::Find("trans_grid_strategies").Children()) {
        if (!row.IsActive()) continue;
        const std::string name = Text(row.Find("txt_strategyName")).Get();
        const std::string left = Text(row.Find("tmp_chapterNumLeft")).Get();
        EXPECT_TRUE(Player::Sees(name)) << name;
        rows += fmt::format("{} {};", name, left);
    }
    return rows;
}

}  // namespace

// The tutorial's strategy still stands on the card after a continue in a new launch, with the chapters it has left.
TEST(WritingRestart, TheCardShowsTheStrategyInForce) {
    const std::string shownFile = Files::DataDir() + "/strategy-rows";
    ASSERT_TRUE(Process::RunApart([&shownFile] {
        Scene::Load("Start");
        Script::RunFile(std::string(INKYEARS_SOURCE_DIR) + "/tests/play/tutorial-male.play");
        Player::Tap("btn_close");
        Player::Expect("粉丝互动");
        ASSERT_TRUE(Files::Write(shownFile, StrategyRowsShown()));
        Player::Key("escape");
        Player::Tap("保存并退出");
        Player::Expect("继续游戏");
    }));
    // A missing file reads as no rows and stops the test, since two bare cards would compare equal
    // and prove nothing.
    const std::string before = Files::Read(shownFile).value_or("");
    ASSERT_NE(before, "");
    Setups::Launch();
    Player::Tap("继续游戏");
    Player::Step();
    Player::Expect("粉丝互动");
    EXPECT_EQ(StrategyRowsShown(), before);
}
