/*
 * Plays the opening comic from the title screen, once left to itself and once tapped through and
 * skipped, and checks that character creation follows exactly once.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/audio/AuditionManage.h"

namespace {

class Comic : public testing::Test {
protected:
    void SetUp() override {
        Setups::Launch();
        Player::Tap("开始游戏");
    }

    static float MusicVolume() { return AuditionManage::Instance().audioSource_bgm.Volume(); }
    static bool CreationIsOpen() { return static_cast<bool>(Scene::Find("RoleCreat(Clone)")); }
};

TEST_F(Comic, PlaysThroughToCharacterCreationWithTheMusicOff) {
    EXPECT_EQ(MusicVolume(), 0);
    // Left alone, the comic must last over 30 seconds and be done within about 40.
    Player::Wait(30);
    EXPECT_FALSE(CreationIsOpen());
    Player::WaitUntil(CreationIsOpen, "character creation", 10);
    EXPECT_GT(MusicVolume(), 0);
}

TEST_F(Comic, TapsTurnThePicturesAndSkippingBetweenPagesEndsItForGood) {
    const Figure page = Scene::Find("skele_main");
    Player::Tap("btn_next");
    EXPECT_EQ(page.Clip(), "2");
    Player::Tap("btn_next");
    Player::Tap("btn_next");
    Player::Tap("跳过");
    const Node creation = Scene::Find("RoleCreat(Clone)");
    ASSERT_TRUE(creation);

    // The wait is longer than the whole comic, so an ending that still fired after the skip would
    // add a second creation screen here.
    const int siblings = creation.Parent().ChildCount();
    Player::Wait(40);
    EXPECT_EQ(creation.Parent().ChildCount(), siblings);
}

}  // namespace
