/*
 * Plays the phone games through their panel and checks what a play costs, what it grants and when.
 * Most tests set energy and inspiration to known numbers, open the panel with OpenGames, start a
 * play by button or by video, and compare the role before the closing message is confirmed. The
 * proficiency kept in the record shows how much experience a play brought. Role, record and
 * furniture are global, so each test begins with StartRole.
 */
#include <algorithm>
#include <cmath>

#include "home/HomeSteps.h"
#include "home/games/PlayGamePanel.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"

using namespace HomeSteps;

namespace {

// The first game: 12 inspiration and 10 energy a play, free of money.
constexpr int gain = 12;
constexpr int energyCost = 10;

// Waits half a second after opening, so that the panel is ready for taps. The returned pointer can
// still be asked whether the panel is open after it has been closed.
PlayGamePanel* OpenGames() {
    PlayGamePanel* panel = PanelMgr::Instance().OpenPanel<PlayGamePanel>(PanelParentType::None, nullptr);
    Player::Wait(0.5F);
    return panel;
}

// The entry reads as the game's id, a bar and the experience gathered: "10001|10" after one play.
// The list is empty until something has been played, hence the empty string.
std::string SpentOnFirstGame() {
    return Record().curactivitydata().gameproficientlist_size() > 0 ? Record().curactivitydata().gameproficientlist(0)
                                                                    : "";
}

TEST(PhoneGames, APlayIsPaidAndGrantedAtItsStart) {
    Setups::StartRole({.money = 500});
    Role::SetEnegy(50);
    Role::SetLight(0);
    OpenGames();
    Player::Tap("btn_play");
    // These checks come before the wait for the end of the play, so they prove that the cost and
    // the gain are booked at the start.
    EXPECT_EQ(Role::Enegy(), 50 - energyCost);
    EXPECT_EQ(Role::Light(), gain);
    EXPECT_EQ(Main::Money(), 500);
    EXPECT_EQ(SpentOnFirstGame(), "10001|10");
    Player::Until("玩够了");
    Player::Tap("玩够了");
    EXPECT_FALSE(Scene::Find("PlayingGame(Clone)"));
    Player::Expect("贪吃书虫");
}

TEST(PhoneGames, TheGameSceneDrawsTheWriterOfTheRolesGender) {
    for (const int gender : {0, 1}) {
        SCOPED_TRACE(gender);
        Setups::StartRole({.gender = gender});
        Role::SetEnegy(50);
        OpenGames();
        Player::Tap("btn_play");
        const Node flag = Scene::Find("PlayingGame(Clone)").Require("Anim").Search("female");
        // Asserted first, because a missing node would otherwise look like an inactive one for
        // gender 0.
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag.IsActive(), gender == 1);
        Player::Until("玩够了");
        Player::Tap("玩够了");
    }
}

TEST(PhoneGames, AVideoAfterThePanelClosedStillPlaysFourfoldAndPaysOnce) {
    Setups::StartRole();
    Role::SetEnegy(50);
    Role::SetLight(0);
    PlayGamePanel* panel = OpenGames();
    Player::Tap("btn_AD");
    // The panel closes while the video is still pending, so the reward must not depend on the
    // panel being open.
    PanelMgr::Instance().ClosePanel(panel);
    EXPECT_FALSE(panel->IsOpen());
    Setups::WatchVideo();
    Player::Until("玩够了");
    // The fourfold play takes the energy of a single one, 50 - 10 = 40, while gain and experience
    // are multiplied: 4 × 12 = 48 and 4 × 10 = 40.
    EXPECT_EQ(Role::Enegy(), 50 - energyCost);
    EXPECT_EQ(Role::Light(), 4 * gain);
    EXPECT_EQ(SpentOnFirstGame(), "10001|40");
    Player::Tap("玩够了");
    EXPECT_FALSE(Scene::Find("PlayingGame(Clone)"));
}

TEST(PhoneGames, ThePetAddsToTheGainAndAgainAsABonus) {
    Setups::StartRole();
    HouseManage::S->PatControl = 1;
    const float buff = CommonUtil::ToFloat(HouseManage::S->GetJiajuBuff(FurnitureType::Pat, 0));
    // Without a positive buff the sums below would equal those of a play without a pet, and the
    // test would prove nothing.
    ASSERT_GT(buff, 0);
    // The buff counts twice: in the single gain, cut down to a whole number, and again on the
    // fourfold sum, rounded up. A buff of 10 would make 13.2 into 13, then 52 plus 5.2 rounded up
    // to 6, so 58.
    const int award = static_cast<int>((1 + buff * 0.01F) * gain);
    const int bonus = static_cast<int>(std::ceil(4 * award * 0.01F * buff));
    Role::SetEnegy(50);
    Role::SetLight(0);
    OpenGames();
    Player::Tap("btn_AD");
    Setups::WatchVideo();
    EXPECT_EQ(Role::Light(), 4 * award + bonus);
}

TEST(PhoneGames, RefusalsCostNothingAndLockedGamesTakeNoTaps) {
    Setups::StartRole();
    // One less than the price, the closest case that must be refused.
    Role::SetEnegy(energyCost - 1);
    Role::SetLight(0);
    OpenGames();
    Player::Tap("btn_play");
    Player::Until("体力不够", 1);
    Player::Tap("btn_AD");
    // The refusal has to come before the video, so nobody watches one for a play that cannot
    // start.
    EXPECT_FALSE(Scene::Find("VideoCard"));
    EXPECT_EQ(Role::Enegy(), energyCost - 1);
    EXPECT_EQ(Role::Light(), 0);
    EXPECT_FALSE(Scene::Find("PlayingGame(Clone)"));
    EXPECT_FALSE(Player::CanTap("错字消消乐"));
    Player::Expect("需要千元智能机");
}

TEST(PhoneGames, TheLastChosenGameIsChosenAgainWhileItIsOpen) {
    Setups::StartRole({.money = 500});
    // This piece of furniture opens the second game, which costs 15 energy and 30 money a play.
    RoleDataModel::Instance().AddAJiaJu(10031, 0);
    Role::SetEnegy(50);
    PlayGamePanel* panel = OpenGames();
    Player::Tap("错字消消乐");
    PanelMgr::Instance().ClosePanel(panel);
    panel = OpenGames();
    Player::Tap("btn_play");
    EXPECT_EQ(Role::Enegy(), 50 - 15);
    EXPECT_EQ(Main::Money(), 500 - 30);
    Player::Until("玩够了");
    Player::Tap("玩够了");

    // The next role, without that phone, starts from the first game.
    PanelMgr::Instance().ClosePanel(panel);
    auto& owned = *Record().mutable_jiajudata()->mutable_curjiajulist();
    // The saved entry is compared as a whole string. If its form changed, nothing would be erased
    // and the second game would stay open.
    owned.erase(std::remove(owned.begin(), owned.end(), std::string("10031|1")), owned.end());
    OpenGames();
    const int energy = Role::Enegy();
    Player::Tap("btn_play");
    // Both prices tell the games apart: 10 energy instead of 15, and no further 30 money.
    EXPECT_EQ(Role::Enegy(), energy - energyCost);
    EXPECT_EQ(Main::Money(), 500 - 30);
}

TEST(PhoneGames, TheLevelDetailsPageFromFirstToLast) {
    Setups::StartRole();
    OpenGames();
    Player::Tap("btn_openProDesPanel");
    Player::Expect("虫卵");
    // There are five levels, and each end lacks the button that would lead beyond it. Four steps
    // to the right reach the last one.
    EXPECT_FALSE(Player::CanTap("btn_left"));
    for (const char* level : {"幼虫", "书虫", "蠹王", "化蝶"}) {
        Player::Tap("btn_right");
        Player::Expect(level);
    }
    Player::Expect("需要经验:1000");
    Player::Expect("体力消耗：12");
    Player::Expect("灵感加成：12");
    EXPECT_FALSE(Player::CanTap("btn_right"));
    Player::Tap("btn_left");
    Player::Expect("蠹王");
}

}  // namespace
