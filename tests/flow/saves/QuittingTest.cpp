#include <algorithm>
#include <functional>

#include "../FlowTest.h"
#include "engine/device/Desktop.h"
#include "engine/device/Probe.h"
#include "playtest/Process.h"

using namespace FlowTest;
using testing::HasSubstr;

namespace {

namespace Desktop = engine::Desktop;

struct GameTime {
    int day;
    int hour;
    bool operator==(const GameTime&) const = default;
};

void PrintTo(const GameTime& time, std::ostream* out) {
    *out << "day " << time.day << ", " << time.hour << " o'clock";
}

GameTime Now() {
    return {Main::Day, Main::TimeShow()};
}

// Past the 8 o'clock save of the second day, to 14 o'clock.
constexpr GameTime played{2, 14};
constexpr GameTime savedAtEight{2, 8};

// A launch that plays a new game up to `played` and then leaves it as `leave` does.
void PlayThenLeave(const std::function<void()>& leave) {
    ASSERT_TRUE(Process::RunApart([&leave] {
        Setups::StartRole();
        Setups::PassHours(30);
        Files::FinishBackground();
        ASSERT_EQ(Now(), played);
        leave();
    }));
}

// The next launch continues the newest save at `expected`.
void ExpectToContinueAt(GameTime expected) {
    EXPECT_TRUE(Process::RunApart([expected] {
        Setups::Launch();
        StartNew::S->GoaheadGame();
        Player::Wait(0.1F);
        if (!RoleDataModel::Instance().InitOk) throw Player::Failure("the game did not continue");
        EXPECT_EQ(Now(), expected);
    }));
}

void ExpectToQuitWithin(float seconds) {
    Player::Wait(seconds);
    if (!Desktop::QuitRequested()) throw Player::Failure("the game did not end");
}

// Steps to `left` seconds before the end of the hour after `played`, on frames as long as the window lets a frame be.
constexpr GameTime oneHourOn{2, 15};
constexpr float longFrame = 0.1F;
void ToTheEndOfTheHour(float left) {
    for (const int hour = Main::TimeShow(); Main::TimeShow() == hour;) Player::Step();
    Player::Step(Main::normalSpeed - left);
    if (Now() != oneHourOn) throw Player::Failure("not at the hour after the one played to");
}

std::string Asked(GameTime time) {
    return fmt::format("要求退出，游戏时间{}年{}月{}日 {:02}:00", Main::Year(), Main::Moon, time.day, time.hour);
}

}  // namespace

// The close button asks about a game in play as the save screen does, and each answer does what it says; a second
// press while it asks, and the time asking, change nothing.
TEST(Quitting, TheCloseButtonInAGameAsksAndEachAnswerKeepsWhatItSays) {
    struct Case {
        const char* answer;
        bool quits;
        GameTime continued;
    };
    for (const Case& answer : {Case{"保存并退出", true, played}, Case{"不保存退出", true, savedAtEight},
                               Case{"返回游戏", false, savedAtEight}}) {
        SCOPED_TRACE(answer.answer);
        PlayThenLeave([&answer] {
            Player::CloseWindow();
            Player::Expect("不保存退出");
            Player::CloseWindow();
            Player::Wait(2);
            Player::Expect("不保存退出");
            EXPECT_EQ(Now(), played) << "the game went on under the question";
            Player::Tap(answer.answer);
            Player::Wait(0.5F);
            EXPECT_EQ(Desktop::QuitRequested(), answer.quits);
            if (answer.quits) return;
            Player::ExpectAbsent("不保存退出");
            Setups::PassHours(1);
            EXPECT_FALSE(Desktop::QuitRequested());
            // Escape brings the usual save screen again, without the close button's third answer.
            Player::Key("escape");
            Player::Expect("保存并退出");
            Player::ExpectAbsent("不保存退出");
        });
        ExpectToContinueAt(answer.continued);
    }
}

// A press near the end of an hour keeps the hour shown at the press, though the frames that follow it are long: the
// clock stands from the press on, not from the question's first frame.
TEST(Quitting, TheCloseButtonKeepsTheHourShownAtThePress) {
    for (const float left : {0.05F, 0.15F}) {
        SCOPED_TRACE(left);
        PlayThenLeave([&] {
            const Log::Capture log;
            ToTheEndOfTheHour(left);
            engine::Probe::CloseWindow();
            for (int frame = 0; frame < 3; ++frame) Player::Step(longFrame);
            Player::Expect("不保存退出");
            EXPECT_EQ(Now(), oneHourOn) << "the clock went on past the press";
            EXPECT_TRUE(log.Contains(Asked(oneHourOn))) << "the press was logged at another hour";
            Player::Tap("保存并退出");
            ExpectToQuitWithin(0.5F);
        });
        ExpectToContinueAt(oneHourOn);
    }
}

// The system's end and the close button in one frame, in either order: the system's wins, saving the hour of the
// press and ending the game, with no question left for nobody to answer.
TEST(Quitting, TheSystemsEndOutweighsACloseInTheSameFrame) {
    for (const bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "the close first" : "the system's first");
        PlayThenLeave([closeFirst] {
            ToTheEndOfTheHour(0.05F);
            if (closeFirst) engine::Probe::CloseWindow();
            Desktop::RequestEnd(Desktop::EndRequest::system);
            if (!closeFirst) engine::Probe::CloseWindow();
            for (int frame = 0; frame < 2; ++frame) Player::Step(longFrame);
            if (!Desktop::QuitRequested()) throw Player::Failure("the game did not end");
            EXPECT_EQ(Now(), oneHourOn) << "the clock went on past the request";
        });
        ExpectToContinueAt(oneHourOn);
    }
}

// With the save screen already open from the back key, the close button asks on it.
TEST(Quitting, TheCloseButtonOverTheSaveScreenAsksOnIt) {
    PlayThenLeave([] {
        Player::Key("escape");
        Player::Expect("保存并退出");
        Player::CloseWindow();
        Player::Expect("不保存退出");
        EXPECT_FALSE(Desktop::QuitRequested());
        Player::Tap("保存并退出");
        ExpectToQuitWithin(0.5F);
    });
    ExpectToContinueAt(played);
}

// The system may end the game with nobody at the window: in play it saves as 保存并退出 does, whatever is open.
TEST(Quitting, TheSystemEndsAGameInPlaySavedWhateverIsOpen) {
    for (const char* open : {"", "escape", "close"}) {
        SCOPED_TRACE(open);
        PlayThenLeave([open] {
            if (open == std::string("escape")) Player::Key("escape");
            if (open == std::string("close")) Player::CloseWindow();
            Desktop::RequestEnd(Desktop::EndRequest::system);
            ExpectToQuitWithin(0.1F);
        });
        ExpectToContinueAt(played);
    }
}

// A save that the system's end cannot make is said on standard error, naming the slot's folder and why, and the game
// ends all the same: nobody may be there to read a notice.
TEST(Quitting, ASaveTheSystemsEndCannotMakeIsSaidAndTheGameStillEnds) {
    PlayThenLeave([] {
        const Log::Capture log;
        Files::SetGate([](const std::string&) { return false; });
        Desktop::RequestEnd(Desktop::EndRequest::system);
        ExpectToQuitWithin(0.1F);
        Files::SetGate({});
        const std::string folder = PathConstant::GetArchiveSavePath(ArchiveMgr::S->OpenArchiveNum);
        const auto said = std::ranges::find_if(
            log.errors, [](const std::string& line) { return line.starts_with("ending unsaved"); });
        ASSERT_NE(said, log.errors.end()) << "the failed save was not said";
        EXPECT_THAT(*said, HasSubstr(folder));
        EXPECT_THAT(*said, HasSubstr(ArchiveMgr::S->LastSaveFailure()));
        EXPECT_FALSE(ArchiveMgr::S->LastSaveFailure().empty());
        EXPECT_EQ(Desktop::ExitStatus(), 1) << "a game ended unsaved must not end as if all went well";
    });
    ExpectToContinueAt(savedAtEight);
}

// Without a game in play there is nothing to keep, and either request ends at once.
TEST(Quitting, OnTheTitleEitherRequestEndsAtOnce) {
    for (const auto request : {Desktop::EndRequest::closeButton, Desktop::EndRequest::system}) {
        EXPECT_TRUE(Process::RunApart([request] {
            Setups::Launch();
            Desktop::RequestEnd(request);
            ExpectToQuitWithin(0.1F);
        }));
    }
}
