

#include "../FlowTest.h"
#include "engine/core/WallClock.h"
#include "engine/device/Desktop.h"
#include "flow/clock/OldEvent.h"
#include "flow/saves/DownloadArchivePanel.h"
#include "platform/services/Settings.h"
#include "records/RecordFile.h"
#include "shell/startup/Game.h"
#include "shell/util/Utf8.h"
#include "support/LoopbackServer.h"

using namespace FlowTest;
using namespace SlotFolder;

namespace {

constexpr const char* uploadFailed = "存档下载上传失败，请检查对应编号位置是否有存档";

// Keeps uploaded files by the address they are fetched from.
class SaveServer {
public:
    SaveServer() { Settings::Current().hosts.web = server.Url(); }

    void Answer(const std::string& target, LoopbackServer::Reply reply) {
        const std::lock_guard lock(mutex);
        replies[target] = std::move(reply);
    }
    size_t RequestCount() const { return server.Requests().size(); }

private:
    LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
        if (request.method == "POST") {
            Store(request.body);
            return {};
        }
        const std::lock_guard lock(mutex);
        return replies.contains(request.target) ? replies[request.target] : LoopbackServer::Reply{404, ""};
    }

    void Store(const std::string& form) {
        const std::vector<std::string> parts = Utf8::Split(form, form.substr(0, form.find("\r\n")));
        const auto valueOf = [](const std::string& part) {
            const size_t start = part.find("\r\n\r\n") + 4;
            return part.substr(start, part.size() - start - 2);
        };
        for (size_t i = 1; i + 2 < parts.size(); i += 2) {
            const std::string name = Utf8::Split(Utf8::Split(parts[i], "filename=\"").at(1), '"').front();
            const std::string path = Utf8::ReplaceAll(valueOf(parts[i + 1]), "墨?#", "%E5%A2%A8%3F%23");
            Answer(path + "/" + name, {200, valueOf(parts[i])});
        }
    }

    std::mutex mutex;
    std::map<std::string, LoopbackServer::Reply> replies;
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return Serve(request); }};
};

void Fill(const std::string& field, const std::string& text) {
    Player::Tap(field);
    Player::Type(text);
}

// `way` is "upload" or "download".
void Transfer(const std::string& way, const std::string& name, int number, const std::string& outcome) {
    Game::Instance().ableToDownload = true;
    Player::Tap("MainMenu/btn_downloadArchive");
    Player::Wait(3);
    Fill("input_" + way + "Name", name);
    Fill("input_" + way + "Num", std::to_string(number));
    Player::Tap((way == "upload" ? "trans_uploadPanel/btn_" : "trans_downLoadPanel/btn_") + way + "Archive");
    Player::Until(outcome);
    CloseDialogs();
}

void Restore(int number, const std::string& outcome) {
    CloseDialogs();
    Player::Tap("MainMenu/btn_restoreArchive");
    Player::Wait(3);
    Fill("input_restoreNum", std::to_string(number));
    Player::Tap("trans_restorePanel/btn_restoreArchive");
    Player::Until(outcome);
}

}  // namespace

TEST(Transfer, ASaveTravelsThroughTheServerWithItsDraftAndNoStaleOne) {
    SaveServer server;
    Setups::StartDraft();
    SaveAndQuit();
    Transfer("upload", "墨?#", 1, "存档上传成功，位置：/Archives/墨?#/archives_0角色名为：墨?#");
    Files::Remove(PathConstant::GetPublicDataPath());
    Transfer("download", "墨?#", 1, "存档下载成功");
    EXPECT_EQ(SlotFiles(5), SlotFiles(0));
    EXPECT_TRUE(SlotFiles(5).contains(draftFile));
    EXPECT_TRUE(Files::Exists(PathConstant::GetPublicDataPath()));

    // Giving up the draft leaves a save without one, and the server's copy of it must not come back.
    StartNew::S->GoaheadGame();
    Old::Event::S->TheCreatingUI(false);
    Player::Wait(0.5F);
    Player::Tap("弃坑");
    Player::Tap("CloseAdd");
    SaveAndQuit();
    ASSERT_FALSE(SlotFiles(0).contains(draftFile));
    Transfer("upload", "墨?#", 1, "存档上传成功");
    Transfer("download", "墨?#", 1, "存档下载成功");
    EXPECT_EQ(SlotFiles(5), SlotFiles(0));
}

TEST(Transfer, AnIncompleteDownloadChangesNothing) {
    SaveServer server;
    Setups::StartRole();
    ArchiveMgr::S->SaveArchive(5, "", true);
    SaveAndQuit();
    const Contents sixth = SlotFiles(5);
    const auto account = Files::Read(PathConstant::GetPublicDataPath());
    const std::vector<std::pair<std::string, LoopbackServer::Reply>> faults{
        {houseFile, {404, ""}}, {personFile, {200, "<html>"}}, {recordFile, {200, "\xff"}}, {serialFile, {500, ""}}};
    for (const auto& [file, reply] : faults) {
        Transfer("upload", "a", 1, "存档上传成功");
        server.Answer("/Archives/a/archives_0/" + file, reply);
        server.Answer("/Archives/a/PublicData", {200, "\x48\x01"});
        Transfer("download", "a", 1, "存档下载出错失败");
        EXPECT_EQ(SlotFiles(5), sixth) << file;
        EXPECT_EQ(Files::Read(PathConstant::GetPublicDataPath()), account) << file;
    }
    Transfer("upload", "a", 1, "存档上传成功");
    server.Answer("/Archives/a/PublicData", {200, "\xff"});
    Transfer("download", "a", 1, "存档下载成功");
    EXPECT_EQ(Files::Read(PathConstant::GetPublicDataPath()), account);
}

// The serial that the record names must come with the slot, also where the server says it has none.
TEST(Transfer, ADownloadWithoutItsSerialChangesNothing) {
    SaveServer server;
    Setups::StartSerial();
    ArchiveMgr::S->SaveArchive(5, "", true);
    SaveAndQuit();
    const Contents sixth = SlotFiles(5);
    Transfer("upload", "a", 1, "存档上传成功");
    server.Answer("/Archives/a/archives_0/" + std::string(serialFile), {404, ""});
    Transfer("download", "a", 1, "存档下载出错失败");
    EXPECT_EQ(SlotFiles(5), sixth);
}

TEST(Transfer, EmptySlotsAndUnsafeNamesSendNothing) {
    Setups::StartRole();
    SaveAndQuit();
    SaveServer server;
    Transfer("upload", "a", 2, uploadFailed);
    Transfer("upload", "a", 7, uploadFailed);
    Transfer("upload", "../a", 1, "角色名含有不能使用的字符");
    Transfer("download", "..", 1, "角色名含有不能使用的字符");
    EXPECT_EQ(server.RequestCount(), 0U);
}

TEST(Backup, IsWrittenOnDayFifteenAndRestoredThreeTimesADay) {
    Setups::StartRole({.money = 5000});
    SaveAndQuit();
    Restore(3, "目前还没有备用存档");
    CloseDialogs();
    Player::Tap("继续游戏");
    EndDay(14);
    Main::Day = 20;
    SaveAndQuit();

    Restore(7, "被恢复的存档编号应该为1~6之间！");
    for (int time = 0; time < 3; ++time) Restore(3, "第3个存档恢复成功");
    Player::Tap("btn_ok");
    EXPECT_TRUE(engine::Desktop::QuitRequested());
    Restore(3, "今日已无恢复次数");
    engine::WallClock::Advance(24 * 3600);
    Restore(3, "第3个存档恢复成功");
    CloseDialogs();
    ASSERT_TRUE(StartNew::S->EnterArchive(2));
    EXPECT_EQ(Main::Day, 15);
}

TEST(Backup, AnErrorPageIsNoNewDay) {
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    SaveServer server;
    server.Answer("/timestamp.php", {200, R"({"error":"the server is being moved"})"});
    Restore(3, "未能正确找到网络");
    EXPECT_TRUE(SlotFiles(2).empty());
}

// A restore writes the account file, so a damaged one must first be reset, which the restore page offers.
TEST(Backup, WaitsForTheResetOfADamagedAccount) {
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Files::Write(PathConstant::GetPublicDataPath(), "");
    Player::Tap("MainMenu/btn_restoreArchive");
    Player::Until("公共数据（成就、金手指等）已损坏");
    EXPECT_EQ(Files::Read(PathConstant::GetPublicDataPath()), "");
    Player::Tap("btn_ok");
    Player::Until("公共数据已重置");
    Player::Wait(3);
    Fill("input_restoreNum", "3");
    Player::Tap("trans_restorePanel/btn_restoreArchive");
    Player::Until("第3个存档恢复成功");
    RoleData::PublicData account;
    EXPECT_EQ(RecordFile::Read(PathConstant::GetPublicDataPath(), account), RecordFile::ReadResult::Loaded);
    EXPECT_FALSE(account.timedata().lastrestorearchivedaytime().empty());
}

// A backup whose finished-book list is damaged is asked about on the page too: backing out uses up no restore, going on
// does, and stores the day.
TEST(Backup, ARestoreCountsOnlyOnceTheBackupIsInPlace) {
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Files::Write(PathConstant::GetRestoredArchiveSavePath() + "/" + finishedFile, "[{");
    const auto left = [] { return Prefs::GetInt(DownloadArchivePanel::restoreTimesKey, -1); };
    Restore(3, "恢复到第3个存档的话，清单将从空开始记录");
    Player::Tap("btn_cancel");
    Player::Wait(0.5F);
    EXPECT_EQ(left(), 3);
    EXPECT_TRUE(SlotFiles(2).empty());
    Player::Wait(3);
    Player::Tap("trans_restorePanel/btn_restoreArchive");
    Player::Until("恢复到第3个存档的话");
    Player::Tap("btn_ok");
    Player::Until("第3个存档恢复成功");
    EXPECT_EQ(left(), 2);
    RoleData::PublicData account;
    ASSERT_EQ(RecordFile::Read(PathConstant::GetPublicDataPath(), account), RecordFile::ReadResult::Loaded);
    EXPECT_FALSE(account.timedata().lastrestorearchivedaytime().empty());
    EXPECT_EQ(SlotFiles(2).at(finishedFile), "[]\n");
}
