/*
 * Loads the small scenes that run apart from the main game and checks each by its visible outcome:
 * a ranking race, a mole game, a tile-matching board, a timing game and a motion demo. Most tests
 * go through Open and then drive the scene with taps, keys and waiting. The rules that need no
 * scene, such as grouping rows, finding routes and drawing blocks, are called directly with edge
 * cases. Several waits are tuned to the scenes' timings, so changing an animation's length can
 * break a test here.
 */
#include <gmock/gmock.h>

#include "config/DataTable.h"
#include "devtools/prototypes/TileBoard.h"
#include "devtools/race/RankAnimPanel.h"
#include "devtools/trials/TestMenu.h"
#include "devtools/trials/TestRdmEGame.h"
#include "playtest/Player.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Relies on the scene's root node bearing the scene's own name. The short wait gives the scene its
// first steps before a test looks into it.
Node Open(const std::string& scene) {
    Scene::Load(scene);
    Player::Wait(0.1F);
    return Scene::Find(scene);
}

TEST(RankRace, PlaysToItsLastDateAndRestartsOnW) {
    const auto* race = Open("RankRace").Get<RankAnimPanel>();
    // The expected ending is worked out from the same table that the scene plays, so new ranking
    // rows need no change here.
    const auto groups = RankAnimData::GroupByDate(DataTable::LanmereMoonCardRankList());
    Player::WaitUntil([race] { return !race->IsRunning(); }, "the end of the race");
    Player::Wait(1);
    Player::Expect(groups.back().front().dateTime.DateText());
    Player::Expect(std::to_string(groups.back().front().num));
    EXPECT_EQ(Scene::Find("trans_singlePrent").ChildCount(), 10);

    Player::Key("w");
    Player::Until(groups.front().front().dateTime.DateText(), 3);
}

TEST(RankRace, CopesWithOddRows) {
    // Rows 2 and 5 have no usable date, as February has no 30th, so two groups remain. They are
    // ordered by date: 2026/03/01 comes second although its row is first.
    const std::vector<LanmereMoonCardRankSetting> rows = {{"1", "后来", "2026/03/01", "9"},
                                                          {"2", "坏日期", "2026/02/30", "9"},
                                                          {"3", "", "2026/01/01", "5"},
                                                          {"4", "平手", "2026/01/01", "5"},
                                                          {"5", "没日期", "", "1"}};
    const auto groups = RankAnimData::GroupByDate(rows);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0][0].colorIndex, 0);
    EXPECT_EQ(groups[1][0].name, "后来");

    const Node scene = Open("RankRace");
    // With a single date there is no later one to move towards, yet the content must still reach
    // its full width.
    scene.Get<RankAnimPanel>()->Race({groups[0]});
    Player::Wait(5);
    EXPECT_EQ(scene.Require("rectTrans_content").Size().x, scene.Number("maxBarWidth"));
}

TEST(BiteMouse, ATapScoresAndMolesLeaveByThemselves) {
    Open("BiteMouse");
    Player::Wait(1.8F);
    const Node mole = Scene::Find("img_mouse(Clone)");
    Player::Tap(mole);
    Player::Expect("计分板：1");
    Player::Wait(0.2F);
    // A Node tests false once its object is gone, so this checks that the tapped mole was removed
    // and not merely hidden.
    EXPECT_FALSE(mole);

    const Node spared = Scene::Find("img_mouse(Clone)");
    ASSERT_TRUE(spared);
    Player::Wait(2.1F);
    EXPECT_FALSE(spared);
}

TEST(LianLianKan, RoutesRunOverEmptyCellsWithAtMostThreeTurns) {
    // Cells are numbered ten to a row, so 12 is row 1, column 2. A route lists its start, its
    // corners and its end: 12, 2, 7, 17 goes up to the empty top row, along it and down, with two
    // turns. 41, 40, 0, 5, 15 uses the full three.
    const TileBoard board = TileBoard::Shuffled();
    EXPECT_EQ(std::ranges::count(board.pictures, "money"), 8);
    EXPECT_THAT(board.FindRoute(44, 45), ElementsAre(44, 45));
    EXPECT_THAT(board.FindRoute(12, 17), ElementsAre(12, 2, 7, 17));
    EXPECT_THAT(board.FindRoute(41, 15), ElementsAre(41, 40, 0, 5, 15));
    EXPECT_THAT(board.FindRoute(41, 48), IsEmpty());  // Round the block would take four turns.
    EXPECT_THAT(board.FindRoute(44, 46), IsEmpty());
}

TEST(LianLianKan, TwoTapsLogTheirRoute) {
    Open("LianLianKan");
    const Log::Capture log;
    // The first two taps join 13 and 18. The other two hit one cell twice, which must be logged as
    // tapping itself and not as a pair.
    for (const char* cell : {"rectParent/13", "rectParent/18", "rectParent/45", "rectParent/45"}) Player::Tap(cell);
    EXPECT_TRUE(log.Contains("zhaodaole"));
    EXPECT_EQ(log.lines.back(), "点到本人");
    EXPECT_EQ(Scene::Find("rectParent/13").GetColor(), Color());
}

TEST(TimingTrial, AnyCountOfGoodBlocksGivesAWholeFan) {
    // The counts run from below zero to far beyond the 40 blocks of the fan, and each must still
    // give 40 blocks with exactly one of the asked multiplier.
    for (const int good : {-5, 0, 2, 3, 20, 36, 37, 99}) {
        for (const int times : {2, 3}) {
            const auto blocks = TestRdmEGame::DrawBlocks(good, times);
            EXPECT_EQ(blocks.size(), 40U);
            EXPECT_EQ(std::ranges::count(blocks, times == 2 ? QTEresult::Double : QTEresult::Trible), 1);
        }
    }
}

TEST(TimingTrial, TheResultIsTheBlockUnderThePointer) {
    Open("TimingTrial");
    std::set<std::string> results;
    for (int game = 0; game < 12; ++game) {
        Player::Tap("开始");
        // Each round waits 0.1 seconds longer, from 0 to 1.1, so that the pointer stops at
        // different angles.
        Player::Wait(0.1F * static_cast<float>(game));
        Player::Tap("停！");
        const float angle = Scene::Find("pointer").Rotation();
        // The block under the pointer is taken to be the one whose rotation is nearest to the
        // pointer's, and its colour must appear in the result text.
        const Node block = std::ranges::min(Scene::Find("gamePanelTrans").Children(), {},
                                            [angle](Node each) { return std::abs(each.Rotation() - angle); });
        const std::string result = Text(Scene::Find("resultText")).Get();
        EXPECT_THAT(result, testing::HasSubstr(block.GetColor().Hex()));
        results.insert(result);
    }
    // A pointer that never moved would satisfy each round above, so at least two different results
    // are required.
    EXPECT_GT(results.size(), 1U);
}

TEST(MotionTrial, ButtonsAndKeysMoveTheirPieces) {
    const Node scene = Open("MotionTrial");
    Button(scene.Require("btn_play")).Click();
    Player::Wait(0.15F);
    // Looks in the middle of the motion: the target is swollen to about 1.2 here and must be back
    // at exactly 1 a second later.
    EXPECT_NEAR(scene.Require("trans_target").Scale(), 1.2, 0.01);
    Player::Key("s");
    EXPECT_FALSE(scene.Get<TestMenu>()->audio.IsPlaying());
    Player::Wait(1);
    EXPECT_EQ(scene.Require("trans_target").Scale(), 1);
    EXPECT_EQ(scene.Require("obj_shakeParent").Scale(), 2);
}

}  // namespace
