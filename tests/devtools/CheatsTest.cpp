/*
 * Plays through the debug tools as a player would: entering the code in the credits, holding a
 * finger on the sky, then pressing the panel's buttons and reading the game's state after each.
 * EnterCode takes the whole way through the settings, while OpenCheats sets the debug flag itself,
 * so tests of the buttons do not depend on the code. The tests act on shared singletons and saved
 * preferences, so the order of steps within each one matters. The crash button gets a forked
 * process, since it ends the one it runs in.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "devtools/cheats/SunmoraGMView.h"
#include "engine/device/Probe.h"
#include "flow/clock/Main.h"
#include "home/state/LevelUp.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "records/RecordFile.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/PathConstant.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// Through the credits in the phone's settings, the one door to debug mode.
void EnterCode(const std::string& code) {
    // When the credits button is already within reach, the settings are still open from an earlier
    // code and the phone must not be opened again.
    if (!Player::CanTap("btn_thanks")) Script::Run("tap btn_openCellPhonePanel\ntap btn_setting");
    Script::Run("tap btn_thanks\nwait 0.5\ntap inputF_code");
    Player::Type(code);
    Script::Run("tap btn_send\nwait 0.3");
}

// The press and release are separate calls with game time between them, because the length of the
// hold is what the tests measure. The extra half second lets the game react before the caller
// looks.
void HoldTheSky(float seconds) {
    constexpr Vec2 sky{0, 330};
    engine::Probe::Press(sky);
    Player::Wait(seconds);
    engine::Probe::Release(sky);
    Player::Wait(0.5F);
}

void OpenCheats() {
    Game::Instance().isDebugPack = true;
    // Just over the time needed: the tests below show that 1.9 seconds do not open the panel and
    // 2.1 do.
    HoldTheSky(2.1F);
}

std::uint64_t Held(int item, bool isPublic) {
    return ItemManager::Instance().FindItemCount(item, isPublic);
}

TEST(DebugMode, WithNoCodeSetNothingOpensACheat) {
    Setups::StartRole();
    EnterCode("anything");
    // The single space typed below equals GM_CODE exactly, yet it must be refused: a blank setting
    // means that no code is set, not that blank is the code.
    Settings::Current().cloudObjects["GMCode"].fields = {{"GM_CODE", " "}, {"DOWNLOAD_CODE", ""}};
    Player::Tap("btn_close");
    EnterCode(" ");
    Script::Run("expect 错误的神秘代码。\ntap 知道了\ntap btn_close");
    HoldTheSky(3);
    EXPECT_FALSE(Scene::Find("GMView"));
    // Opening the panel from code, without the hold, must fail as well while debug mode is off.
    PanelMgr::Instance().OpenPanel<SunmoraGMView>(PanelParentType::GMPanel);
    EXPECT_FALSE(Scene::Find("SunmoraGMView"));
}

TEST(DebugMode, OnlyTheExactCodeAndAWholeHoldOpenThePanel) {
    // Both codes are the same words, so one entry must grant both rights. No DOWNLOAD_CODE is set,
    // which is why ableToDownload has to stay false.
    Settings::Current().cloudObjects["GMCode"].fields = {{"GM_CODE", "芝麻开门"}, {"FREEAD_CODE", "芝麻开门"}};
    Setups::StartRole();
    // The trailing space makes this a wrong code: the input is not trimmed before it is compared.
    EnterCode("芝麻开门 ");
    Script::Run("expect 错误的神秘代码。\ntap 知道了\ntap btn_close");
    EnterCode("芝麻开门");
    Script::Run("expect 已获取GM权限；\nexpect 已获取30个免广告令牌；\ntap 知道了\ntap btn_close");
    EXPECT_EQ(Prefs::GetInt("FreeAD"), 30);
    EXPECT_FALSE(Game::Instance().ableToDownload);

    HoldTheSky(1.9F);
    EXPECT_FALSE(Scene::Find("GMView"));
    HoldTheSky(2.1F);
    // The node is kept across closing and reopening: the panel is hidden rather than destroyed,
    // and the second hold must bring back this same node.
    const Node panel = Scene::Find("GMView");
    Player::Tap("GMView/trans_content/btn_close");
    EXPECT_FALSE(panel.IsActive());
    HoldTheSky(2.1F);
    EXPECT_TRUE(panel.IsActive());
}

TEST(DebugMode, ANewVersionTurnsItOff) {
    // The old version and the saved debug flag are both in place before Launch. Launch still takes
    // the flag up, and starting a role is what clears it, in memory and in the preferences. This
    // rests on the running version not being 1.9.0.
    RoleData::PublicData account;
    account.set_lastupgratedversiondata("1.9.0");
    ASSERT_TRUE(RecordFile::Write(PathConstant::GetPublicDataPath(), account));
    Prefs::SetInt(Game::debugKey, 1);
    Setups::Launch();
    EXPECT_TRUE(Game::Instance().isDebugPack);
    Setups::StartRole();
    EXPECT_FALSE(Game::Instance().isDebugPack);
    EXPECT_EQ(Prefs::GetInt(Game::debugKey), 0);
}

// The book buttons without a serial do nothing but say so; with one they are shown below, one by one.
class CheatButtons : public testing::TestWithParam<bool> {};

TEST_P(CheatButtons, EachDoesItsJob) {
    const bool withSerial = GetParam();
    if (withSerial) {
        Setups::StartSerial();
    } else {
        Setups::StartRole();
    }
    OpenCheats();
    RoleDataModel& model = RoleDataModel::Instance();
    // Gives btn_houseAccomplish a known goal, so that its check below can ask for exactly 40.
    LevelUp::S->HouseMaxJindu = 40;
    // Skill and money are read before any button is pressed, since their checks compare against
    // these starting values.
    const int skill = Role::skill[2];
    const std::int64_t money = Main::Money();
    using Jobs = std::vector<std::pair<const char*, std::function<bool()>>>;
    const Jobs bookJobs{
        {"btn_getRewardCount", [] { return Player::Sees("先去写一本书"); }},
        {"btn_chuban", [] { return !Player::Sees("销量"); }},
        {"btn_TV", [] { return !TheUpdatingBook::Running(); }},
        {"btn_movie", [] { return !TheUpdatingBook::Running(); }},
        {"btn_gainCurMoonCard", [&] { return model.GetBookData().curmooncard() == 0; }},
    };
    // The buttons are pressed in this order on one running game, and some checks lean on it:
    // btn_clearFreeAD empties what btn_freeAD gave, and the second btn_hideAndShowUI brings back
    // what the first one hid.
    const Jobs jobs{
        {"btn_furnitureAccomplish", [] { return LevelUp::S->JiajuJindu == 0; }},
        {"btn_houseAccomplish", [] { return LevelUp::S->HouseJindu == 40; }},
        {"btn_getStrength", [] { return Role::Enegy() >= 100; }},
        {"btn_getLight", [] { return Role::Light() >= 150; }},
        {"btn_getgold", [money] { return Main::Money() == money + 100'000'000; }},
        {"btn_fans", [] { return Role::Fans >= 500'000; }},
        {"btn_skill3", [&] { return Role::skill[2] >= skill + 50; }},
        {"btn_getBuJi", [] { return Held(10082, true) >= 1'000; }},
        {"btn_freeAD", [] { return Held(10002, true) >= 100; }},
        {"btn_clearFreeAD", [] { return Held(10002, true) == 0; }},
        {"btn_getTheme", [] { return Held(20018, false) >= 999; }},
        {"btn_rdmEcharge", [&] { return model.GetActivityData().additionalencounterrate() == 100; }},
        {"btn_gflotteryCharge", [&] { return model.GetPublicData().goldfingerdata().lotterytimesremain() == 20; }},
        {"btn_refreshGFShop", [&] { return model.GetPublicData().goldfingerdata().shopitems_size() == 9; }},
        {"btn_unlock_diff_1", [&] { return model.GetPublicData().unlockedhighestdifficultyindex() == 1; }},
        {"btn_testSave", [] { return Files::Exists(PathConstant::GetArchiveSavePath(0) + "/RoleDataModel"); }},
        {"btn_hideAndShowUI", [] { return !Scene::Find("Canvas/UI"); }},
        {"btn_hideAndShowUI", [] { return static_cast<bool>(Scene::Find("Canvas/UI")); }},
        {"btn_jumpMoonEnd", [] { return Main::Day == 30; }},
        {"btn_CheckRealName", [] { return Player::Sees("当前用户类型为：1"); }},
        {"btn_updateCurUserWithNewOne", [] { return Prefs::GetInt("VerifyAntiAddiction") == -1; }},
        {"btn_conclusion", [] { return static_cast<bool>(Scene::Find("GameSummaryPanel")); }},
    };
    const auto press = [](const Jobs& buttons) {
        for (const auto& [button, isDone] : buttons) {
            Player::Tap(button);
            EXPECT_TRUE(isDone()) << button;
        }
    };
    if (!withSerial) press(bookJobs);
    press(jobs);

    // Five given and two taken leave three, which also means that the role must hold none of this
    // item beforehand.
    Script::Run("tap input_getItemId\ntype 10063\ntap input_getItemCount\ntype 5\ntap btn_getItem");
    Script::Run("tap input_loseItemId\ntype 10063\ntap input_loseItemCount\ntype 2\ntap btn_loseItem");
    EXPECT_EQ(Held(10063, false), 3U);

    Button(Scene::Find("btn_makeGameThrowError")).Click();
    // ElementsAre asks for exactly one defect, so any other in the list fails the test too.
    EXPECT_THAT(Log::TakeDefects(), testing::ElementsAre(testing::HasSubstr("非严重报错测试")));
}

INSTANTIATE_TEST_SUITE_P(Cheats, CheatButtons, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "WithASerial" : "WithoutASerial";
});

// A launch of its own that only the crash may end: any other way out, a thrown failure included, is a plain exit.
TEST(Cheats, TheCrashButtonEndsTheProcess) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t game = ::fork();
    if (game == 0) {
        try {
            Setups::Launch();
            OpenCheats();
            Player::Tap("btn_getgold");  // With no role there is nothing to cheat on.
            // Proves that the child came as far as the crash button. Without this file, an abort
            // during Launch or OpenCheats would pass for the button's own.
            Files::Write(Files::DataDir() + "/reached", "");
            Player::Tap("btn_makeGameCrashed");
        } catch (const std::exception& failure) {
            fmt::print(stderr, "playtest: {}\n", failure.what());
        }
        // _exit does not flush stdio, so the message above would be lost without this. Leaving by
        // _exit also keeps the child from returning into the test runner and running further
        // tests.
        std::fflush(nullptr);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    // SIGABRT is the one accepted end. The child's plain exit with 1 is not a signal, so it fails
    // here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << "the game went on, or left otherwise";
    EXPECT_TRUE(Files::Exists(Files::DataDir() + "/reached"));
}

TEST(Cheats, BookButtonsBringASerialToItsMilestones) {
    // A reference to the live serial, so the checks below see what the buttons changed without
    // fetching it again.
    const TheUpdateingBookItem& serial = Setups::StartSerial();
    OpenCheats();
    Script::Run("tap btn_openTestPanel\ntap btn_getRewardCount\ntap btn_gainCurMoonCard\ntap btn_TV\ntap btn_movie");
    EXPECT_EQ(serial.Jiang, 21);
    EXPECT_EQ(serial.Chapter, 60);
    EXPECT_EQ(serial.Sign4, SignStage::kSigned);
    EXPECT_GE(RoleDataModel::Instance().GetBookData().curmooncard(), 300'000);

    // The subscription note from the first btn_movie must be on screen, and gone after two more
    // taps. The chapter count marks the progress: 60 after the first round, 75 after this one, and
    // 100 once the reopened panel has had its btn_movie tapped.
    Script::Run("expect 订阅+90000\ntap btn_movie\ntap btn_movie\nabsent 订阅+90000\ntap btn_chuban\nuntil ...");
    EXPECT_EQ(Scene::Find("grid_testDingYue").ChildCount(), 3);
    EXPECT_EQ(serial.Chapter, 75);

    Player::Tap("GMView/trans_content/btn_close");
    PanelMgr::Instance().OpenPanel<SunmoraGMView>(PanelParentType::GMPanel);
    Script::Run("wait 0.5\ntap btn_movie\ntap btn_getBuJi\ntap btn_freeAD");
    EXPECT_EQ(serial.Chapter, 100);
    EXPECT_GE(Held(10002, true), 200U);
}

TEST(Cheats, TheSandboxAddsMoneyButtonsToTheGame) {
    Setups::StartRole({.money = 0});
    Node::Instantiate("DevTools/Shortcuts");
    Script::Run("tap Add1w\ntap Add1000y\ntap Test\ntap Test2");
    // Money starts at 0, so the total is what these taps added. It is far above the 2,147,483,647
    // that a signed 32-bit count could hold.
    EXPECT_EQ(Main::Money(), 100'000'010'000);
}

}  // namespace
