#include "flow/title/MainMenuPanel.h"

#include <gtest/gtest.h>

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
