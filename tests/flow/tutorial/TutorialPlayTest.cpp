#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "flow/clock/Main.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "flow/tutorial/NewGuideManager.h"
#include "playtest/Career.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"

namespace {

using engine::Node;

// What a player taps who follows the finger and otherwise takes what is offered: the finger's control (anywhere for
// a tip without one), the next page of a notice, the proposed inspiration, the rent by the day, the help when broke,
// and an encounter, whose timing game brings the tutorial's step on it.
// Returns false when nothing asked for a tap.
bool FollowOne(bool& timingGamePlayed, Player::Press press) {
    if (NewGuideCanvas* overlay = NewGuideManager::Instance().newGuideCanvas.Get()) {
        if (overlay->TipText().empty()) return false;
        const Node target = overlay->Target();
        target ? Player::Tap(target, press) : Player::TapAt({0, 0}, press);
        return true;
    }
    for (const char* control :
         {"NpcDialog/btn_next", "LightCost(Clone)/Image/btn_confirm", "E_Scoer(Clone)/btn_close",
          "ToggleHintPanel/trans_content/btn_ok", "btn_dayPay", "E_Jiang(Clone)/btn_Close",
          "EventAsk(Clone)/EventBack/trans_content/CloseAdd", "btn_rdmE", "trans_question/btn_ok",
          "QuickTimeEventPanel/trans_content/btn_start", "btn_acceptNormally", "GetAwardPanel/btn_emptyClose"}) {
        if (Player::CanTap(control)) {
            Player::Tap(control, press);
            timingGamePlayed |= std::string_view(control).starts_with("QuickTimeEventPanel");
            return true;
        }
    }
    return false;
}

std::set<int> Finished() {
    std::set<int> ids;
    const auto& progress = RoleDataModel::Instance().GetRoleInfo().newguidedata();
    for (int i = 0; i < progress.idlist_size() && i < progress.accomplishstatus_size(); ++i) {
        if (progress.accomplishstatus(i) == 2) ids.insert(progress.idlist(i));
    }
    return ids;
}

int HoursPlayed() {
    return ((Main::Moon - 1) * Main::daysPerMonth + Main::Day - 1) * Main::hoursPerDay + Main::TimeShow();
}

// Counted from the first, over the years.
int GameDay() {
    const int years = Role::S ? Role::S->Age - Role::startingAge : 0;
    return (years * Main::monthsPerYear + Main::Moon - 1) * Main::daysPerMonth + Main::Day;
}

// The man taps with his finger down for a frame; the woman by quick clicks, each press and release within one frame,
// from her script's first tap to the last step.
struct Writer {
    const char* script;
    int gender;
    Player::Press press;
};
constexpr Writer man{"tutorial-male.play", 0, Player::Press::forAFrame};
constexpr Writer woman{"tutorial-female.play", 1, Player::Press::withinAFrame};

// From the start screen of a fresh data folder: login, the comic, creation and the first book by the finger.
void PlayTheFirstBook(const Writer& writer) {
    engine::Scene::Load("Start");
    Script::RunFile(std::string(INKYEARS_SOURCE_DIR) + "/tests/play/" + writer.script);
}

// The first book by the finger, then a month of play: the steps of the first days are done, so is the step of an
// encounter's timing game if one came, and the steps still to come (they wait for a contract, a signing sale, a
// better site) never hold the clock.
void PlayTheFirstMonth(const Writer& writer) {
    PlayTheFirstBook(writer);
    Player::Tap("btn_close", writer.press);
    constexpr int framesStill = 300;
    int still = 0;
    bool timingGamePlayed = false;
    for (int hour = HoursPlayed(); Main::Moon == 1 && still < framesStill;) {
        if (!FollowOne(timingGamePlayed, writer.press)) Player::Wait(0.1F);
        still = HoursPlayed() == hour ? still + 1 : 0;
        hour = HoursPlayed();
    }
    EXPECT_LT(still, framesStill) << "time stood still at\n" << Player::Dump();
    EXPECT_EQ(Main::Moon, 2);
    const std::set<int> firstDays = {10001, 10002, 10003, 10004, 10005, 10006,
                                     10007, 10008, 10017, 10018, 10019, 10020};
    const std::set<int> finished = Finished();
    EXPECT_TRUE(std::ranges::includes(finished, firstDays)) << testing::PrintToString(finished);
    // Whether an encounter comes in the first month is chance; when it does, its timing game ends its step.
    constexpr int timingGameStep = 10014;
    EXPECT_EQ(finished.contains(timingGameStep), timingGamePlayed);
}

TEST(TutorialPlay, AManFollowsTheFingerIntoHisSecondMonth) {
    PlayTheFirstMonth(man);
}

TEST(TutorialPlay, AWomanFollowsTheFingerIntoHerSecondMonth) {
    PlayTheFirstMonth(woman);
}

// The first book by the finger, then on as the career bot, which follows the finger wherever it shows: within three
// years every step has been shown and ended. The overlay logs each step it shows, however briefly.
void PlayTheWholeTutorial(const Writer& writer) {
    const engine::Log::Capture log;
    PlayTheFirstBook(writer);
    std::set<int> expected;
    for (int step = 10001; step <= 10021; ++step) expected.insert(step);
    const auto allFinished = [&] { return std::ranges::includes(Finished(), expected); };
    constexpr int threeYears = 3 * 12 * 30;
    Career::Play({.style = Career::Style::careful,
                  .gender = writer.gender,
                  .videosPerMonth = 4,
                  .press = writer.press,
                  .resume = true,
                  .until = allFinished,
                  .lastDay = threeYears});
    EXPECT_EQ(Finished(), expected) << "on day " << GameDay();
    constexpr std::string_view showing = "NewGuideCanvas调用时停";
    std::set<int> shown;
    for (const std::string& line : log.lines) {
        if (line.starts_with(showing)) shown.insert(std::stoi(line.substr(showing.size())));
    }
    EXPECT_EQ(shown, expected) << "every step was shown before it ended";
}

TEST(TutorialPlay, AManIsShownEveryStepHeReaches) {
    PlayTheWholeTutorial(man);
}

TEST(TutorialPlay, AWomanIsShownEveryStepSheReaches) {
    PlayTheWholeTutorial(woman);
}

}  // namespace
