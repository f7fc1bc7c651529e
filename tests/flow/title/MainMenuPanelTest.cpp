#include "flow/title/MainMenuPanel.h"

#include <gtest/gtest.h>

#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"

TEST(TitleMenu, OffersToContinueWhenAnySlotIsUsed) {
    Setups::Launch();
    EXPECT_TRUE(Player::CanTap("开始游戏"));
    EXPECT_FALSE(Player::CanTap("继续游戏"));
    EXPECT_FALSE(Player::CanTap("btn_createNew"));

    ArchiveMgr::S->archiveMsgs[4].emplace();
    MainMenuPanel::S->InitBtnPos();
    EXPECT_FALSE(Player::CanTap("开始游戏"));
    EXPECT_TRUE(Player::CanTap("继续游戏"));
}

// A second into its scene, the title starts it over once more, plays it through and stays still.
TEST(TitleMenu, TheTitleScenePlaysOnceMoreASecondInAndThenRests) {
    Setups::Launch();
    const Figure title = MainMenuPanel::S->node.Require("ske");
    int endings = 0;
    title.OnComplete(title, [&] { ++endings; });
    title.Seek(0);
    // A round is six seconds; the figure starts it on its beat, up to a fifth of a second early.
    Player::Wait(6.7F);
    EXPECT_EQ(endings, 0);
    Player::Wait(0.4F);
    EXPECT_EQ(endings, 1);
    Player::Wait(20);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(title.Clip(), "animation");
}

// The title leaves the main screen beneath it out of drawing, whatever the game sets, until a game begins.
TEST(TitleMenu, HidesTheMainScreenUntilAGameBegins) {
    Setups::StartRole({});
    Player::Expect("商店");
    ArchiveMgr::S->QuitAndSave();
    Player::Wait(0.1F);
    const Node screen = Scene::Find("Canvas/UI");
    Player::ExpectAbsent("商店");
    screen.SetActive(false);
    screen.SetActive(true);
    Player::ExpectAbsent("商店");
    EXPECT_TRUE(screen.IsActiveInScene());

    StartNew::S->GoaheadGame();
    Player::Step();
    Player::Expect("商店");
}
