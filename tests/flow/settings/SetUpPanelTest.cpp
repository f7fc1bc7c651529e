/*
 * Drives the settings through simulated taps and checks that what the player sees agrees with what
 * is stored. The fixture starts a role and opens the settings panel before each of its tests,
 * which compare a switch's images with the preferences or role data behind it. The cache cleaner
 * is called directly on a made-up folder tree. The tests of the older window with its volume
 * sliders play their first part in a process of their own, so only what was stored can reach the
 * second part, which starts afresh.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "devtools/ThanksPanel.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/Desktop.h"
#include "flow/clock/Main.h"
#include "flow/loading/StartNew.h"
#include "flow/settings/AdCacheCleaner.h"
#include "flow/settings/SetUpPanel.h"
#include "flow/settings/ShowSetttingPanel.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/CommonUtil.h"

namespace fs = std::filesystem;

namespace {

class SettingsPanel : public testing::Test {
protected:
    // The panel opens only after the role has started, since the switches also show role data. The
    // wait gives it time to appear before a test taps.
    void SetUp() override {
        Setups::StartRole();
        PanelMgr::Instance().OpenPanel<SetUpPanel>(PanelParentType::None);
        Player::Wait(0.3F);
    }
    // Reads a switch by its picture: exactly one of the on and off images may be active. A
    // mismatch fails the test but still returns the state of the on image.
    static bool On(const char* key) {
        const bool on = Scene::Find(std::string("img_on_") + key).IsActiveInScene();
        EXPECT_NE(on, Scene::Find(std::string("img_off_") + key).IsActiveInScene()) << key;
        return on;
    }
    // Fetched anew at each call, so a check after a tap reads the model's current data.
    static RoleData::ActivityData& Activity() { return RoleDataModel::Instance().GetActivityData(); }
};

TEST_F(SettingsPanel, AnyVolumeCountsAsOnAndSwitchesToSilenceOrFull) {
    engine::SoundSource& music = AuditionManage::Instance().audioSource_bgm;
    music.SetVolume(0.35F);
    // SetUp opened the panel before the volume was changed, so it is closed and opened again to
    // show 0.35 as it would on a fresh visit.
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    PanelMgr::Instance().OpenPanel<SetUpPanel>(PanelParentType::None);
    Player::Wait(0.3F);
    EXPECT_TRUE(On("soundBGM"));

    Player::Tap("btn_soundBGM");
    EXPECT_FALSE(On("soundBGM"));
    EXPECT_EQ(music.Volume(), 0);
    // The fallback of -1 can't be mistaken for silence: a key that was never written fails here
    // instead of passing as 0.
    EXPECT_EQ(Prefs::GetFloat(AuditionManage::musicVolumeKey, -1), 0);
    Player::Tap("btn_soundBGM");
    EXPECT_TRUE(On("soundBGM"));
    // Switching on again goes to the default volume; the earlier 0.35 is not brought back.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(AuditionManage::musicVolumeKey, -1), AuditionManage::defaultVolume);
}

TEST_F(SettingsPanel, EachSwitchFlipsItsOwnFlag) {
    // The key completes three node names: btn_ for the tap, img_on_ and img_off_ for the state.
    struct Case {
        const char* key;
        std::function<bool()> stored;  // Whether the thing is on, read from where it is kept.
    };
    RoleDataModel& model = RoleDataModel::Instance();
    // Four of these flags are stored as "disabled" or "muted", so their readers negate them;
    // clickEffect alone is stored as 1 for on. Thus true means on in each case.
    const std::vector<Case> cases = {
        {"clickEffect", [] { return Prefs::GetInt(Game::clickEffectKey, -1) == 1; }},
        {"upgradeTip", [&] { return !model.GetPublicData().publicsetting().dontmentiononbookupgrade(); }},
        {"themeNovel", [&] { return !model.GetBookData().blockthemenovelcontent(); }},
        {"rdmEncount", [&] { return !Activity().rdmencounterdisable(); }},
        {"dubbedVoice", [&] { return !model.GetPublicData().publicsetting().mutedubbedvoice(); }},
    };
    // Works from whatever state the switch starts in. The second tap must restore both picture and
    // stored flag, which also leaves the switch as it was for the next case.
    for (const Case& c : cases) {
        const bool before = On(c.key);
        Player::Tap(std::string("btn_") + c.key);
        EXPECT_NE(On(c.key), before) << c.key;
        EXPECT_EQ(c.stored(), !before) << c.key;
        Player::Tap(std::string("btn_") + c.key);
        EXPECT_EQ(On(c.key), before) << c.key;
        EXPECT_EQ(c.stored(), before) << c.key;
    }
}

TEST_F(SettingsPanel, TurningEncountersOffReleasesThePendingOne) {
    const int encounter = CommonUtil::ToInt32(DataTable::FindRdmEncounterList()[0]->id);
    // Makes an encounter pending by hand, with the first id of the table, then raises the event
    // for its button.
    Activity().set_rdmencounterid(encounter);
    EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true);
    Player::Wait(0.3F);

    Player::Tap("btn_rdmEncount");
    EXPECT_TRUE(Activity().rdmencounterdisable());
    EXPECT_EQ(Activity().rdmencounterid(), 0);
    EXPECT_EQ(Prefs::GetInt(SetUpPanel::rdmEncounterKey, -1), 0);
    EXPECT_FALSE(Scene::Find("btn_rdmE").IsActiveInScene());

    Player::Tap("btn_rdmEncount");
    EXPECT_FALSE(Activity().rdmencounterdisable());
    // Switching encounters back on lifts the block but does not bring back the released one: the
    // id stays 0.
    EXPECT_EQ(Activity().rdmencounterid(), 0);
}

TEST_F(SettingsPanel, TheCreditsAreReachedFromHere) {
    Player::Tap("btn_thanks");
    Player::Wait(0.3F);
    // The code field belongs to the credits, so its being active shows that they opened.
    EXPECT_TRUE(Scene::Find("inputF_code").IsActiveInScene());
}

TEST_F(SettingsPanel, ClearingTellsWhatWentEvenWhenNothingDid) {
    Player::Tap("btn_clearAdApk");
    Player::Expect(SetUpPanel::clearAskText);
    Player::Tap("确定");
    // Both headings must appear even though the test has put nothing there to delete.
    Player::Expect("已清除的缓存文件夹有：");
    Player::Expect("已清除的Apk有：");
}

// Makes the missing parent folders and a one-byte file. The temporary stream closes at the end of
// its statement, so the file is complete when this returns.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(AdCacheCleaner, DeletesOnlyItsOwnFoldersAndFollowsNoLink) {
    const engine::TemporaryFolder temp;
    const fs::path data = fs::path(temp.Path()) / "data";
    const fs::path cache = data / "GameCache";
    const fs::path outside = fs::path(temp.Path()) / "shared";
    Touch(outside / "other-program" / "keep.bin");
    Touch(cache / "poster.png");
    Touch(cache / "downloads" / "a.apk");
    // Links stand in both places the cleaner looks: one inside the cache, one under the name of an
    // ad folder. Following either would reach keep.bin.
    fs::create_directory_symlink(outside, cache / "linked");
    Touch(data / "AdApk" / "b.apk");
    fs::create_directory_symlink(outside, data / "AdVideo");

    const AdCacheCleaner::Report report = AdCacheCleaner::Clean(cache.string(), data.string());
    // Of the three entries in the cache, poster.png is a loose file and linked is a link, so only
    // downloads is deleted and reported.
    EXPECT_EQ(report.cacheFolders, std::vector<std::string>{"downloads"});
    EXPECT_EQ(report.adLabels, std::vector<std::string>{AdCacheCleaner::kAdDownloadFolders[0].label});
    EXPECT_FALSE(fs::exists(cache / "downloads"));
    EXPECT_FALSE(fs::exists(data / "AdApk"));
    EXPECT_TRUE(fs::exists(cache / "poster.png"));
    EXPECT_TRUE(fs::exists(outside / "other-program" / "keep.bin"));
    // Each name is followed by a comma, the last one too.
    EXPECT_EQ(AdCacheCleaner::Summary(report), "已清除的缓存文件夹有：downloads,\n已清除的Apk有：广告安装包,");

    // A cache that is itself a link to a shared folder is left alone.
    const fs::path linkedCache = data / "LinkedCache";
    fs::create_directory_symlink(outside, linkedCache);
    // Had the link been followed, other-program would be listed here and keep.bin would be gone.
    EXPECT_TRUE(AdCacheCleaner::Clean(linkedCache.string(), data.string()).cacheFolders.empty());
    EXPECT_TRUE(fs::exists(outside / "other-program" / "keep.bin"));
}

TEST(OlderSettingsWindow, StoresTheVolumesItWasClosedWith) {
    Setups::StartRole();
    AuditionManage& audio = AuditionManage::Instance();
    // Two different volumes, so storing one under the other's key would show.
    audio.audioSource_bgm.SetVolume(0.21F);
    audio.audioSource_this.SetVolume(0.49F);
    const Node window = Node::Instantiate("Windows/Settting");
    window.Get<ShowSetttingPanel>()->SaveSetting();
    EXPECT_FLOAT_EQ(Prefs::GetFloat(AuditionManage::musicVolumeKey), 0.21F);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(AuditionManage::effectVolumeKey), 0.49F);
}

// The sliders and the switches show the same volumes, and a new launch plays what the sliders were closed with.
TEST(OlderSettingsWindow, IsReachedFromTheSettingsAndAgreesWithTheirSwitchesAfterARestart) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        const AuditionManage* audio = &AuditionManage::Instance();
        Script::Run("tap btn_openCellPhonePanel\ntap btn_setting\ntap btn_volume\nwait 0.5");
        EXPECT_TRUE(Scene::Find("Settting(Clone)").IsActiveInScene());
        EXPECT_FALSE(Scene::Find("btn_soundBGM").IsActiveInScene()) << "the settings made way";
        // No panel is holding time back any more, yet time stands still while the window is open;
        // closing it must set time going again.
        EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0) << "and so did the phone";
        EXPECT_FALSE(Main::TimeFlow);

        // Dragged far enough left to reach the end of the slider, which is volume 0.
        Player::Drag("BgmCon", -300, 0);
        Player::Tap("FBXcon");  // Halfway along.
        EXPECT_EQ(audio->audioSource_bgm.Volume(), 0);
        EXPECT_FLOAT_EQ(audio->audioSource_this.Volume(), 0.35F);
        Player::Tap("Settting(Clone)/Image/btn_close");
        Player::Wait(0.5F);
        EXPECT_TRUE(Main::TimeFlow);
    }));

    Setups::StartRole();
    const AuditionManage* audio = &AuditionManage::Instance();
    EXPECT_EQ(audio->audioSource_bgm.Volume(), 0);
    EXPECT_FLOAT_EQ(audio->audioSource_this.Volume(), 0.35F);
    Script::Run("tap btn_openCellPhonePanel\ntap btn_setting\nwait 0.5");
    const auto on = [](const char* key) { return Scene::Find(std::string("img_on_") + key).IsActiveInScene(); };
    // The stored 0 shows as off, while 0.35, though below full, shows as on.
    EXPECT_FALSE(on("soundBGM"));
    EXPECT_TRUE(on("soundEffect"));

    Script::Run("tap btn_soundBGM\ntap btn_volume\nwait 0.5");
    // The switch went from silence to full, so the slider stands at 1; the untouched 0.35 maps
    // back to the halfway point it was set from.
    EXPECT_FLOAT_EQ(Slider(Scene::Find("BgmCon")).Value(), 1);
    EXPECT_FLOAT_EQ(Slider(Scene::Find("FBXcon")).Value(), 0.5F);
}

// Its quit keeps what the player left: the volumes, as its cross keeps them, and the game since the last save.
TEST(OlderSettingsWindow, QuittingFromItKeepsTheVolumesAndTheGame) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        // The 30 hours fit a start at 8 on day 1: 8 + 30 = 38, which is 14 on day 2, as checked
        // again after the relaunch.
        Setups::PassHours(30);
        Main::SetMoney(4321);
        EXPECT_EQ(Main::TimeShow(), 14);
        Script::Run("tap btn_openCellPhonePanel\ntap btn_setting\ntap btn_volume\nwait 0.5\ndrag BgmCon -300 0");
        EXPECT_EQ(AuditionManage::Instance().audioSource_bgm.Volume(), 0);
        // A save that fails keeps the player in the game, with the reason.
        Files::SetGate([](const std::string&) { return false; });
        Script::Run("tap 退出游戏\ntap 确定\nuntil 保存并退出后手动存档失败");
        EXPECT_FALSE(engine::Desktop::QuitRequested());
        Files::SetGate({});
        // The failure notice has to be dismissed first. With the gate lifted, the same quit now
        // saves and goes through.
        Script::Run("tap 知道了\ntap 退出游戏\nexpect 是否退出游戏？\ntap 确定\nwait 0.5");
        EXPECT_TRUE(engine::Desktop::QuitRequested());
    }));

    Setups::Launch();
    // Checked before the game is continued, so the silence comes from the stored settings and not
    // from the save; the last check shows that continuing leaves it alone.
    EXPECT_EQ(AuditionManage::Instance().audioSource_bgm.Volume(), 0);
    StartNew::S->GoaheadGame();
    Player::Wait(0.2F);
    EXPECT_EQ(Main::Money(), 4321);
    EXPECT_EQ(Main::Day, 2);
    EXPECT_EQ(Main::TimeShow(), 14);
    EXPECT_EQ(AuditionManage::Instance().audioSource_bgm.Volume(), 0);
}

}  // namespace
