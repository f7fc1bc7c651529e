#include <gtest/gtest.h>

#include "engine/device/Desktop.h"
#include "platform/sdk/SDKManager.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "shell/startup/Game.h"

namespace {

void LogIn() {
    if (Scene::Name() != Game::gameScene) Scene::Load("Start");
    Player::Until("作者报到");
    Player::Wait(0.5F);
    Player::Tap("btn_login");
    Player::Wait(0.5F);
}

bool IsVerified() {
    return Prefs::GetInt(SDKManager::verifiedKey) == 1;
}

TEST(Login, ACancelledLoginAndALostProfileLeaveThePanelForAnotherTry) {
    Settings::Current().fail = {.loginCode = 80002};
    LogIn();
    Player::Expect("作者报到");

    Settings::Current().fail = {.profile = true};
    LogIn();
    Player::Expect("请先登录！");
    EXPECT_FALSE(IsVerified());

    Settings::Current().fail = {.antiAddictionCodes = {1000, 1001, 9002}};
    LogIn();
    Player::ExpectAbsent("作者报到");
    EXPECT_TRUE(IsVerified());
}

class RefusedMinor : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(RefusedMinor, IsToldAndTheGameEnds) {
    Settings::Current().fail.antiAddictionCodes = {GetParam().first};
    LogIn();
    Player::Expect(GetParam().second);
    Player::Tap("btn_ok");
    EXPECT_TRUE(engine::Desktop::QuitRequested());
    EXPECT_FALSE(IsVerified());
}

INSTANTIATE_TEST_SUITE_P(Login, RefusedMinor,
                         testing::Values(std::pair(1030, "未成年人当前无法游玩"), std::pair(1050, "已达到上限")));

TEST(Login, AFailedAdStartStaysOnTheStartScreenAndSaysSo) {
    Settings::Current().fail.adStart = true;
    Scene::Load("Start");
    Player::Until("广告SDK初始化失败", 2);
    EXPECT_EQ(Scene::Name(), "Start");
}

TEST(Login, TheSettingsChooseTheChannelAndQuittingQuits) {
    Settings::Current().channel = "Hykb";
    Settings::Current().censored = true;
    LogIn();
    EXPECT_EQ(Game::Instance().gameChannel, GameChannel::_Hykb);
    EXPECT_TRUE(Game::Instance().censored);
    SDKManager::Instance().OnQuit();
    EXPECT_TRUE(engine::Desktop::QuitRequested());
}

}  // namespace
