/*
 * Plays frames, hours and nights of a running game and checks what they do to the clock, the
 * calendar, the scenery and the two questions about ending a book. Setups brings the game to a
 * known state, time is moved by Player::Step, Setups::PassHours or EndDay, and the results are
 * read from Main, Role and the saved record. DriftsAndCounts alone calls plain functions and needs
 * no game.
 */
#include "../FlowTest.h"
#include "flow/clock/Drifts.h"
#include "flow/clock/OldEvent.h"
#include "flow/menus/Menumanerge.h"
#include "flow/saves/StateJson.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CreatBook.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace FlowTest;

TEST(Clock, PassesOneHourAFrameAndKeepsAPartialHourAcrossSpeeds) {
    Setups::StartRole();
    Player::Step(100);
    EXPECT_EQ(Main::TimeShow(), 9);
    // These 1.2 seconds do not complete an hour at the first speed. They must outlive the change
    // of speed, because the single short step after it has to bring the clock to 10.
    Player::Step(1.2F);
    Main::S->ChangeTimeFlow(1);
    Player::Step();
    EXPECT_EQ(Main::TimeShow(), 10);
}

TEST(Clock, TheChosenSpeedSurvivesTheNightAndASaveMadeInIt) {
    Setups::StartRole();
    Main::S->ChangeTimeFlow(1);
    Setups::PassHours(14);
    EXPECT_EQ(Main::sleepTime, 0.5F);
    EXPECT_EQ(Role::S->NowMod.type, RoleType::Sleep);
    SaveAndQuit();
    Player::Tap("继续游戏");
    EXPECT_EQ(Main::sleepTime, 0.5F);
    // Counts on to 8 the next morning, which is hour 32 from the midnight before: at 22 o'clock
    // this passes 10 hours. By day the same speed reads 1 again, twice the 0.5 of the night.
    Setups::PassHours(32 - Main::TimeShow());
    EXPECT_EQ(Main::Day, 2);
    EXPECT_EQ(Main::sleepTime, 1);
    EXPECT_EQ(Record().timedata().gametimescale(), 1);
}

TEST(Clock, EachHoldOfTheGateStopsTime) {
    Setups::Launch();
    EXPECT_FALSE(Main::TimeFlow);
    Setups::StartRole();
    // Reads the flag after a frame has run, so that the clock has had its turn to look at the
    // gate.
    const auto flows = [] {
        Player::Step();
        return Main::TimeFlow;
    };
    for (const char* layer : {"Event2", "Events", "Tongzhis", "EventManerge"}) {
        const Node window = Node::Create("window", Scene::Find(layer));
        EXPECT_FALSE(flows()) << layer;
        window.Destroy();
        EXPECT_TRUE(flows()) << layer;
    }
    Menumanerge::Open_Menu = true;
    EXPECT_FALSE(flows());
    Menumanerge::Open_Menu = false;
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    EXPECT_FALSE(flows());
    // Time must flow again before the next hold is added, or the last check would pass because of
    // this one.
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Flow);
    PanelMgr::Instance().AddBlockTimeFlowCount();
    EXPECT_FALSE(flows());
}

TEST(Clock, TheSixthYearBeginsInItsFirstMonthAlsoInTheSummarysSaves) {
    if (!Scene::HasTemplate("UIPanel/GameSummaryPanel")) GTEST_SKIP();
    Setups::StartRole();
    Role::S->Age = 24;
    Main::Moon = 12;
    EndDay(30);
    EXPECT_EQ(Role::S->Age, 25);
    EXPECT_EQ(Main::Moon, 1);
    EXPECT_EQ(Main::Day, 1);
    // Age 20 is the first year, so 25 is the sixth. The date has to roll over before the summary
    // is saved.
    EXPECT_EQ(StateJson::ReadSummary(SlotFiles(0)[SlotFolder::summaryFile]).playTime, "6年1月1日");
}

TEST(Clock, TheSceneryFollowsTheHour) {
    Setups::StartRole();
    const Image sky = Scene::Find("rimg_skyAfter");
    for (const auto& [hours, picture, darkness] : {std::tuple{10, "House/back_dusk", 1},
                                                   {3, "House/back_night", 1},
                                                   {9, "House/back_dawn", 0},
                                                   {1, "House/back_daytime", 0}}) {
        Setups::PassHours(hours);
        // With the clock stopped, the picture has 2.1 seconds to change while the hour stays put.
        Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
        Player::Wait(2.1F);
        Main::S->ChangeTimeFlowStatus(GameTimeFlow::Flow);
        EXPECT_EQ(sky.Sprite(), picture);
        EXPECT_EQ(Main::S->rimg_darkNight.Alpha(), darkness) << picture;
        EXPECT_EQ(static_cast<bool>(Scene::Find("ske_star")), Main::TimeShow() == 21) << picture;
    }
}

TEST(Clock, DriftsAndCounts) {
    // A score moves by 0.1 even if that carries it past its goal, as 9.95 does here. Heat stays
    // put when 5 below its goal and falls by 10 when 20 above.
    EXPECT_DOUBLE_EQ(Drifts::StepScore(9.95, 10), 10.05);
    EXPECT_DOUBLE_EQ(Drifts::StepScore(6, 5), 5.9);
    EXPECT_DOUBLE_EQ(Drifts::StepHeat(95, 100), 95);
    EXPECT_DOUBLE_EQ(Drifts::StepHeat(120, 100), 110);
    EXPECT_EQ(Old::Event::NumShow(9999), "9999");
    EXPECT_EQ(Old::Event::NumShow(10000), "1万");
    EXPECT_EQ(Old::Event::NumShow(19999), "2.0万");
}

TEST(Questions, GivingUpADraftAsksTwice) {
    Setups::StartDraft();
    Old::Event::S->TheCreatingUI(false);
    Player::Wait(0.5F);
    Player::Tap("弃坑");
    Player::Expect("确定要放弃吗？");
    // In this question CloseAdd is the button that confirms, and the draft is gone after it.
    Player::Tap("CloseAdd");
    EXPECT_FALSE(TheCreating::Drafting);
    EXPECT_FALSE(CreatBook::IsWriting);
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(Questions, FinishingSetsTheLastChapterOnce) {
    TheUpdateingBookItem& book = Setups::StartSerial();
    book.Chapter = 30;
    book.NowZiShu = 100;
    Old::Event::S->FinshBook();
    Player::Wait(0.5F);
    Player::Tap("CloseAdd");
    // Confirmed at chapter 30, the book ends two chapters on.
    EXPECT_EQ(book.End, 32);
    Old::Event::S->FinshBook();
    Player::Until("已经进入完结流程");
}
