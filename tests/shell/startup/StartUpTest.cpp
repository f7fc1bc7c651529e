/*
 * Runs the Start scene against asset folders that the tests prepare, and judges the result by the
 * scene reached, the text shown and the log. The version file lists what is copied from the asset
 * folder to the data folder; the tables are loaded afterwards, and a failure on the way keeps the
 * player in Start. The last test drives MyUpdate directly through its success and failure
 * callbacks.
 */
#include <nlohmann/json.hpp>

#include "engine/core/TemporaryFolder.h"
#include "shell/ShellTest.h"
#include "shell/events/EventCenter.h"
#include "shell/startup/Game.h"
#include "shell/startup/MyUpdate.h"
#include "shell/util/PathConstant.h"

namespace {

class StartUp : public ShellTest {
protected:
    // Left empty so that the base fixture's set-up does not run and each test decides when the
    // scene loads.
    void SetUp() override {}

    static void Start() {
        Scene::Load("Start");
        Run(0.5F);
    }
};

TEST_F(StartUp, AFreshInstallLoadsTheTablesAndEntersTheGame) {
    Start();
    EXPECT_EQ(Scene::Name(), Game::gameScene);
    EXPECT_FALSE(DataTable::ItemList().empty());
    EXPECT_EQ(Files::List(Files::DataDir() + "/res/DataTable"), Files::List(Files::AssetDir() + "/res/DataTable"));
    EXPECT_FALSE(Game::Instance().isDebugPack);
    EXPECT_TRUE(Game::Instance().withClickEffect);

    EventCenter::Call<EventDef::OnClickEffectStateChanged>(false);
    EXPECT_FALSE(Game::Instance().withClickEffect);
}

TEST_F(StartUp, AFailedWriteIsShownToThePlayer) {
    // A false from the gate makes the write fail, here for this one table. It is lifted right
    // after Start so that later writes go through.
    Files::SetGate([](const std::string& path) { return !path.ends_with("itemSetting.json"); });
    Start();
    Files::SetGate({});
    EXPECT_EQ(Scene::Name(), "Start");
    EXPECT_TRUE(Shows("无法写入游戏数据"));
    EXPECT_TRUE(Shows("itemSetting.json"));
}

TEST_F(StartUp, ABrokenTableIsShownToThePlayerAndTheGameStaysOut) {
    Scene::Load("Start");
    // The first frame still sees the real assets; the swapped package is seen from the next frame
    // on.
    Frame::Step(0);
    const engine::TemporaryFolder package;
    Files::SetAssetDir(package.Path());
    Files::Write(PathConstant::GetVersionStreamPath(), "res/DataTable/itemSetting.json:1\n");
    // The text breaks off after the colon, so the copy succeeds and the parsing fails.
    Files::Write(PathConstant::GetFileInStreamPath("res/DataTable/itemSetting.json"), "[{\"id\": ");
    Run(0.5F);
    EXPECT_EQ(Scene::Name(), "Start");
    EXPECT_TRUE(Shows("游戏数据表已损坏"));
}

TEST_F(StartUp, ARowThatFailsAContentCheckIsOnlyLogged) {
    const std::string assets = Files::AssetDir();
    const engine::TemporaryFolder package;
    for (const std::string& name : Files::List(assets + "/res/DataTable")) {
        Files::Copy(assets + "/res/DataTable/" + name, package.Path() + "/res/DataTable/" + name);
    }
    Files::Copy(assets + "/theVersion.txt", package.Path() + "/theVersion.txt");
    const std::string novels = package.Path() + "/res/DataTable/themeNovelSetting.json";
    nlohmann::json rows = nlohmann::json::parse(Files::Read(novels).value());
    // The row stays valid JSON, which leaves the content check as the one thing that can object.
    rows.at(0)["characterInfo"] = "";
    Files::Write(novels, rows.dump());

    const Log::Capture log;
    Scene::Load("Start");
    Frame::Step(0);
    Files::SetAssetDir(package.Path());
    // Stops at the success line so that the real assets are back for the game scene; the limit of
    // ten frames keeps a failed install from looping forever.
    for (int frame = 0; frame < 10 && !log.Contains("所有文件加载成功！"); ++frame) Frame::Step(0.02F);
    Files::SetAssetDir(assets);
    Run(0.5F);
    EXPECT_TRUE(log.Contains("CharacterInfo为空"));
    EXPECT_EQ(Scene::Name(), Game::gameScene);
}

TEST_F(StartUp, AFailedReadKeepsTheEarlierCopyAndClaimsNoSuccess) {
    MyUpdate* installer = Node::Create("Installer").Add<MyUpdate>();
    const engine::TemporaryFolder package;
    Files::SetAssetDir(package.Path());
    const auto install = [&] {
        std::string outcome;
        // Both callbacks write to the same string, so an empty outcome would mean that neither was
        // called in time.
        installer->Init([&] { outcome = "installed"; }, [&](const std::string& reason) { outcome = reason; });
        Run(0.04F);
        return outcome;
    };
    EXPECT_THAT(install(), testing::HasSubstr("theVersion.txt"));

    // The second line has no colon and no version, and the install must succeed in spite of it.
    Files::Write(PathConstant::GetVersionStreamPath(), "res/DataTable/a.json:1\nno version\n");
    Files::Write(PathConstant::GetFileInStreamPath("res/DataTable/a.json"), "[1]");
    Files::Write(PathConstant::GetFileInPersistentPath("res/DataTable/a.json"), "[0]");
    EXPECT_EQ(install(), "installed");

    // Capturing starts after the successful install, so its success line cannot be mistaken for
    // one from the failing run.
    const Log::Capture log;
    Files::Remove(PathConstant::GetFileInStreamPath("res/DataTable/a.json"));
    EXPECT_THAT(install(), testing::HasSubstr("a.json"));
    EXPECT_EQ(Files::Read(PathConstant::GetFileInPersistentPath("res/DataTable/a.json")), "[1]");
    EXPECT_FALSE(log.Contains("所有文件加载成功！"));
}

}  // namespace
