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

// The scene plays its round out, rests a second, plays once more and stays still.
TEST(TitleMenu, TheTitleScenePlaysOnceMoreAfterAPause) {
    Setups::Launch();
    const Figure title = MainMenuPanel::S->node.Require("ske");
    int endings = 0;
    title.OnComplete(title, [&] { ++endings; });
    title.Seek(0);
    // A round is six seconds; the figure starts each one on its beat, up to a fifth of a second early.
    Player::Wait(12.3F);
    EXPECT_EQ(endings, 0);
    Player::Wait(0.9F);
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
