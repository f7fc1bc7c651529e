#include <nlohmann/json.hpp>

#include "../FlowTest.h"
#include "engine/core/WallClock.h"
#include "engine/device/Desktop.h"
#include "flow/clock/OldEvent.h"
#include "flow/saves/DownloadArchivePanel.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/SaveTransfer.h"
#include "flow/saves/StateJson.h"
#include "platform/services/Settings.h"
#include "playtest/Process.h"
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
    // Each file then takes so long to come.
    void SlowDown(double seconds) { delaySeconds = seconds; }
    size_t RequestCount() const { return server.Requests().size(); }
    const std::string& Url() const { return server.Url(); }
    size_t Posts() const { return std::ranges::count(server.Requests(), "POST", &LoopbackServer::Request::method); }
    // What the server holds, by address.
    std::map<std::string, std::string> Held() {
        const std::lock_guard lock(mutex);
        std::map<std::string, std::string> held;
        for (const auto& [target, reply] : replies) held[target] = reply.body;
        return held;
    }

private:
    LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
        if (request.method == "POST") {
            if (const std::lock_guard lock(mutex); replies.contains(request.target)) return replies[request.target];
            Store(request.body);
            return {};
        }
        const std::lock_guard lock(mutex);
        LoopbackServer::Reply reply =
            replies.contains(request.target) ? replies[request.target] : LoopbackServer::Reply{404, ""};
        reply.delaySeconds = delaySeconds;
        return reply;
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
    std::atomic<double> delaySeconds = 0;
    std::map<std::string, LoopbackServer::Reply> replies;
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return Serve(request); }};
};

void Fill(const std::string& field, const std::string& text) {
    Player::Tap(field);
    Player::Type(text);
}

// From the tap on its button on, the file system answers to `gate`, when there is one.
void StartTransfer(const std::string& way, const std::string& name, int number,
                   std::function<bool(const std::string&)> gate = {}) {
    Game::Instance().ableToDownload = true;
    Player::Tap("MainMenu/btn_downloadArchive");
    Player::Wait(3);
    Fill("input_" + way + "Name", name);
    Fill("input_" + way + "Num", std::to_string(number));
    if (gate) Files::SetGate(std::move(gate));
    Player::Tap((way == "upload" ? "trans_uploadPanel/btn_" : "trans_downLoadPanel/btn_") + way + "Archive");
}

// `way` is "upload" or "download". The outcome's texts must all be seen at the end, and none of `absent` on the way.
void Transfer(const std::string& way, const std::string& name, int number, const std::vector<std::string>& outcome,
              const std::vector<std::string>& absent = {}) {
    StartTransfer(way, name, number);
    Player::WaitUntil(
        [&] {
            for (const std::string& text : absent) Player::ExpectAbsent(text);
            return std::ranges::all_of(outcome, Player::Sees);
        },
        outcome.front());
    CloseDialogs();
}

void Transfer(const std::string& way, const std::string& name, int number, const char* outcome) {
    Transfer(way, name, number, std::vector<std::string>{outcome});
}

// Every file of a folder, the moved mark and any stray one included.
Contents AllFiles(const std::string& folder) {
    Contents files;
    for (const std::string& name : Files::List(folder)) {
        if (!Files::IsFolder(folder + "/" + name)) files[name] = Files::Read(folder + "/" + name).value();
    }
    return files;
}

std::string Account() {
    return Files::Read(PathConstant::GetPublicDataPath()).value_or("(none)");
}

// The staging folder aside, which a failed write may leave and the next one empties first.
std::vector<std::string> BesideTheSlots() {
    std::vector<std::string> names = Files::List(PathConstant::GetArchiveParentFolderPath());
    std::erase(names, "staging");
    return names;
}

// The folders that downloads filled with what they replaced.
std::vector<std::string> KeptAside() {
    std::vector<std::string> kept = BesideTheSlots();
    std::erase_if(kept, [](const std::string& name) { return !name.starts_with("before-download-"); });
    return kept;
}

constexpr const char* nothingChanged = "6号位存档和公共数据都没有改动。";
constexpr const char* otherAccount = "\x48\x01";  // Another account, which parses.

// Slot 6 as a download finds it: the writer's game of slot 1 saved again there with 77 where slot 1 holds 5000, beside
// the account as the game left it.
struct FilledSixth {
    std::string folder = PathConstant::GetArchiveSavePath(5);
    Contents files;
    std::string account;
};

FilledSixth FillTheSixth() {
    StartNew::S->GoaheadGame();
    Main::SetMoney(77);
    ArchiveMgr::S->SaveArchive(5, "", true);
    SaveAndQuit();
    FilledSixth sixth;
    sixth.files = AllFiles(sixth.folder);
    sixth.account = Account();
    return sixth;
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

// The server keeps one copy of a slot, so a slot that continuing would refuse, or a damaged account, sends nothing.
TEST(Transfer, ADamagedSaveIsNotUploadedOverTheServersCopy) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    const std::map<std::string, std::string> copy = server.Held();
    const size_t posts = server.Posts();
    const std::string first = PathConstant::GetArchiveSavePath(0);
    const Contents sound = AllFiles(first);
    const std::string account = Account();
    struct Damage {
        std::string file;
        std::string bytes;
        std::string told;
        bool folder = false;  // The file is a folder that holds `bytes`, as a summary may become one.
    };
    const std::vector<Damage> damages{
        {personFile, sound.at(personFile).substr(0, 100), "JsonPerson.json：内容无法解析"},
        {houseFile, "", "HouseFile.json：文件为空"},
        {recordFile, "\xff", "RoleDataModel：内容有误"},
        {finishedFile, "[{", "FinshLits.json：内容有误"},
        {summaryFile, "?", "ArchiveMsg.json：内容无法解析"},
        {summaryFile, "我的笔记", "ArchiveMsg.json：是文件夹而不是文件", true},
        {"PublicData", "\xff", "公共数据（成就、金手指等）已损坏"},
        // An empty record parses, and would replace the server's copy with a blank account.
        {"PublicData", "", "公共数据（成就、金手指等）已损坏"},
    };
    for (const auto& [file, bytes, told, folder] : damages) {
        const bool ofAccount = file == "PublicData";
        const std::string path = ofAccount ? PathConstant::GetPublicDataPath() : first + "/" + file;
        if (folder) Files::Remove(path);
        Files::Write(folder ? path + "/mine" : path, bytes);
        Transfer("upload", "a", 1, {"第1个存档不能上传", told, "没有发送任何文件，服务器上的存档没有改动。"});
        EXPECT_EQ(server.Posts(), posts) << told;
        EXPECT_EQ(server.Held(), copy) << told;
        Replace(first, sound);
        Files::Write(PathConstant::GetPublicDataPath(), account);
    }
    // A slot moved from the first-generation layout and not saved since has no record or house. The server would
    // keep those of the copy before, and a download would bring them back beside this slot's person.
    Replace(first, {{summaryFile, sound.at(summaryFile)},
                    {personFile, sound.at(personFile)},
                    {finishedFile, sound.at(finishedFile)},
                    {movedMark, ""}});
    ArchiveMgr::S->RefreshTitle();
    Transfer("upload", "a", 1,
             {"第1个存档不能上传", "RoleDataModel：文件缺失\n继续游戏并保存一次后才能上传",
              "没有发送任何文件，服务器上的存档没有改动。"});
    EXPECT_EQ(server.Posts(), posts);
    EXPECT_EQ(server.Held(), copy);
}

// A slot that the move filled and that has not been saved since has no record, and the server would keep that of an
// earlier upload beside its person: another writer's game would come back as this one's.
TEST(Transfer, ASlotNotSavedSinceItsMoveIsNotUploadedOverAnotherGame) {
    SaveServer server;
    Setups::StartRole({.name = "先上传的", .slot = 1});
    SaveAndQuit();
    Transfer("upload", "a", 2, "存档上传成功");
    const std::map<std::string, std::string> copy = server.Held();
    Setups::StartRole({.name = "前辈", .slot = 1});
    SaveAndQuit();
    const std::string second = PathConstant::GetArchiveSavePath(1);
    Files::Remove(second + "/" + recordFile);
    Files::Write(second + "/" + movedMark, "");
    ArchiveMgr::S->RefreshTitle();
    const Contents moved = AllFiles(second);
    Transfer("upload", "a", 2,
             {"第2个存档不能上传", "RoleDataModel：文件缺失\n继续游戏并保存一次后才能上传",
              "没有发送任何文件，服务器上的存档没有改动。"});
    EXPECT_EQ(server.Held(), copy);
    EXPECT_EQ(AllFiles(second), moved);

    // Once saved it is a save as any other.
    ASSERT_TRUE(StartNew::S->EnterArchive(1));
    SaveAndQuit();
    Transfer("upload", "a", 2, "存档上传成功");
    Transfer("download", "a", 2, "存档下载成功");
    EXPECT_EQ(SlotFiles(5), SlotFiles(1));
}

// A server that takes its time over each file, yet answers each in turn, delivers the whole save: the wait for a free
// connection counts against no file.
TEST(Transfer, ASlowServerStillDeliversTheWholeSave) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    server.SlowDown(1.6);
    Transfer("download", "a", 1, "存档下载成功");
    EXPECT_EQ(SlotFiles(5), SlotFiles(0));
}

// A download can bring back only so much in all, so a save larger than that is not sent.
TEST(Transfer, ASaveTooLargeToComeBackIsNotUploaded) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    const std::string padding(33 << 20, ' ');
    for (const char* name : {personFile, houseFile}) {
        ASSERT_TRUE(Files::Write(SlotFile(0, name), padding + Files::Read(SlotFile(0, name)).value()));
    }
    // The summary vouches for them, as a save of so large a game would.
    const std::string summary = Files::Read(SlotFile(0, summaryFile)).value();
    ASSERT_TRUE(Files::Write(SlotFile(0, summaryFile), SaveDigests::Seal(summary, SlotFiles(0))));
    Transfer("upload", "a", 1, "存档和公共数据共67MB，过大：下载最多只能取回64MB");
    EXPECT_EQ(server.Posts(), 0U);
}

// An upload fetches no file, so its failure never speaks of a file that the server lacks or that came cut short.
TEST(Transfer, AFailedUploadSaysWhatTheServerAnswered) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    const std::vector<std::pair<LoopbackServer::Reply, const char*>> cases{
        {{404, ""}, "存档上传失败：服务器答复出错（HTTP 404）"},
        {{.body = "ok", .promised = 5000}, "存档上传失败：服务器答复到一半时连接断开了"},
        {{.body = std::string(1 << 20, ' '), .repeat = 200}, "存档上传失败：服务器的答复过大"}};
    for (const auto& [reply, told] : cases) {
        server.Answer("/mobile.php/file/uploadNoExt", reply);
        const Log::Capture log;
        Transfer("upload", "a", 1, {told}, {"服务器上没有这个文件", "文件不完整", "停止下载"});
        // The log says it in the same words, not in the connection's.
        EXPECT_FALSE(log.Contains("the reply")) << told;
    }
}

// A download replaces slot 6 and the account together or not at all, and says what kept it back.
TEST(Transfer, ADownloadThatIsNotWholeChangesNothingAndSaysWhy) {
    SaveServer server;
    Setups::StartRole();
    ArchiveMgr::S->SaveArchive(5, "", true);
    SaveAndQuit();
    const Contents sixth = AllFiles(PathConstant::GetArchiveSavePath(5));
    const std::string account = Account();
    const std::vector<std::string> beside = BesideTheSlots();
    const std::string megabyte(1 << 20, ' ');
    struct Fault {
        std::string file;
        LoopbackServer::Reply reply;
        std::string told;
    };
    const std::vector<Fault> faults{
        {"PublicData", {200, "\xff"}, "PublicData（公共数据）：内容无法解析"},
        {houseFile, {404, ""}, "HouseFile.json：服务器上没有这个文件"},
        {finishedFile, {404, ""}, "FinshLits.json：服务器上没有这个文件"},
        {personFile, {200, "<html>"}, "JsonPerson.json：内容无法解析"},
        {recordFile, {200, "\xff"}, "RoleDataModel：内容有误"},
        {serialFile, {500, ""}, "UpdateFile.json：服务器答复出错（HTTP 500）"},
        {personFile, {.body = R"({"Name":)", .promised = 5000}, "JsonPerson.json：连接中途断开了，文件不完整"},
        {houseFile, {.body = megabyte, .repeat = 65}, "HouseFile.json：文件过大"},
        {recordFile, {.body = megabyte, .repeat = 200}, "RoleDataModel：文件过大，已停止下载"},
        {summaryFile, {0, ""}, "ArchiveMsg.json：服务器答复超时"},
    };
    for (const auto& [file, reply, told] : faults) {
        Transfer("upload", "a", 1, "存档上传成功");
        const std::string folder = file == "PublicData" ? "/Archives/a/" : "/Archives/a/archives_0/";
        server.Answer(folder + file, reply);
        Transfer("download", "a", 1, {told, nothingChanged});
        EXPECT_EQ(AllFiles(PathConstant::GetArchiveSavePath(5)), sixth) << told;
        EXPECT_EQ(Account(), account) << told;
        EXPECT_EQ(BesideTheSlots(), beside) << told;
    }
}

// The draft, the serial and the theme file belong to some saves only, and an account file to an uploading device
// that had one; the server may well not have them.
TEST(Transfer, FilesThatTheServerMayLackAreNoError) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    const std::string account = Account();
    for (const bool withAccount : {true, false}) {
        Transfer("upload", "a", 1, "存档上传成功");
        for (const char* file : {draftFile, serialFile, themeFile}) {
            server.Answer(fmt::format("/Archives/a/archives_0/{}", file), {404, ""});
        }
        server.Answer("/Archives/a/PublicData",
                      withAccount ? LoopbackServer::Reply{200, otherAccount} : LoopbackServer::Reply{404, ""});
        Transfer("download", "a", 1, {"存档下载成功"}, {"出错", "HTTP", "失败"});
        EXPECT_EQ(SlotFiles(5), SlotFiles(0)) << withAccount;
        EXPECT_EQ(Account(), withAccount ? otherAccount : account);
        Files::Write(PathConstant::GetPublicDataPath(), account);
    }
}

// What a download replaces is first copied beside the slots and named to the player; a deleted slot, which holds
// only its record, and an account that the download leaves alone are not.
TEST(Transfer, ADownloadKeepsWhatItReplacesAside) {
    SaveServer server;
    Setups::StartRole({.money = 5000});
    SaveAndQuit();
    const FilledSixth filled = FillTheSixth();
    const std::string& sixth = filled.folder;
    const Contents& other = filled.files;
    const std::string& account = filled.account;
    struct Case {
        bool slotFilled;
        bool accountArrives;
        std::string told;
    };
    const std::vector<Case> cases{
        {true, true, "下载前的6号位存档和公共数据已另存到存档文件夹的before-download-"},
        {false, true, "下载前的公共数据已另存到存档文件夹的before-download-"},
        {true, false, "下载前的6号位存档已另存到存档文件夹的before-download-"},
    };
    for (const auto& [slotFilled, accountArrives, told] : cases) {
        Replace(sixth, other);
        if (!slotFilled) ArchiveMgr::S->DeltArchive(5);
        Files::Write(PathConstant::GetPublicDataPath(), account);
        const Contents before = AllFiles(sixth);
        const std::vector<std::string> kept = KeptAside();
        Transfer("upload", "a", 1, "存档上传成功");
        server.Answer("/Archives/a/PublicData",
                      accountArrives ? LoopbackServer::Reply{200, otherAccount} : LoopbackServer::Reply{404, ""});
        Transfer("download", "a", 1, {"存档下载成功", told});
        EXPECT_EQ(SlotFiles(5), SlotFiles(0)) << told;
        EXPECT_EQ(Account(), accountArrives ? otherAccount : account) << told;
        // The title and the slot list show the game that slot 6 holds now: slot 1's, as it was uploaded.
        const ArchiveMsg uploaded = StateJson::ReadSummary(SlotFiles(0).at(summaryFile));
        ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[5]) << told;
        EXPECT_EQ(ArchiveMgr::S->archiveMsgs[5]->archiveNum, uploaded.archiveNum) << told;
        EXPECT_EQ(ArchiveMgr::S->archiveMsgs[5]->saveTime, uploaded.saveTime) << told;

        std::vector<std::string> fresh = KeptAside();
        ASSERT_EQ(fresh.size(), kept.size() + 1) << told;
        std::erase_if(fresh, [&kept](const std::string& name) { return std::ranges::count(kept, name) != 0; });
        const std::string aside = PathConstant::GetArchiveParentFolderPath() + "/" + fresh.at(0);
        EXPECT_EQ(AllFiles(aside + "/archives_5"), slotFilled ? before : Contents{}) << told;
        EXPECT_EQ(Files::Read(aside + "/PublicData"), accountArrives ? std::optional(account) : std::nullopt) << told;
    }
}

// A folder in slot 6, such as a summary that became one, may hold anything of the player's: the download names it and
// replaces nothing.
TEST(Transfer, ADownloadReplacesNoFolderInSlotSix) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    const FilledSixth filled = FillTheSixth();
    const std::string summary = filled.folder + "/" + summaryFile;
    Files::Remove(summary);
    Files::Write(summary + "/笔记", "第二本书的提纲");
    ArchiveMgr::S->RefreshTitle();
    const Contents before = AllFiles(filled.folder);
    const std::vector<std::string> beside = BesideTheSlots();
    Transfer("download", "a", 1, {"6号位的ArchiveMsg.json是文件夹而不是文件，下载不会替换它", nothingChanged});
    EXPECT_EQ(AllFiles(filled.folder), before);
    EXPECT_EQ(Files::Read(summary + "/笔记"), "第二本书的提纲");
    EXPECT_EQ(Account(), filled.account);
    EXPECT_EQ(BesideTheSlots(), beside);
}

// Whichever write fails once, or all of them on a full disk, the download changes nothing and leaves nothing behind.
TEST(Transfer, AFailedWriteLeavesSlotSixAndTheAccountAsTheyWere) {
    SaveServer server;
    Setups::StartRole({.money = 5000});
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    server.Answer("/Archives/a/PublicData", {200, otherAccount});
    const Contents served = SlotFiles(0);
    const FilledSixth filled = FillTheSixth();
    const std::string& sixth = filled.folder;
    const Contents& other = filled.files;
    const std::string& account = filled.account;
    const std::vector<std::string> beside = BesideTheSlots();
    bool diskFullTold = false;
    const auto download = [&diskFullTold](std::function<bool(const std::string&)> gate) {
        StartTransfer("download", "a", 1, std::move(gate));
        Player::WaitUntil([] { return Player::Sees("存档下载成功") || Player::Sees("存档下载失败："); }, "the outcome");
        Files::SetGate({});
        const bool succeeded = Player::Sees("存档下载成功");
        diskFullTold = Player::Sees("磁盘空间不足");
        CloseDialogs();
        return succeeded;
    };
    const auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(AllFiles(sixth), other) << what;
        EXPECT_EQ(Account(), account) << what;
        EXPECT_EQ(BesideTheSlots(), beside) << what;
    };

    EXPECT_FALSE(download([](const std::string&) { return false; }));
    EXPECT_TRUE(diskFullTold);
    unchanged("a full disk");

    int writes = 0;
    ASSERT_TRUE(download([&writes](const std::string&) { return ++writes > 0; }));
    ASSERT_GT(writes, 5);
    for (int failing = 0; failing < writes; ++failing) {
        Replace(sixth, other);
        Files::Write(PathConstant::GetPublicDataPath(), account);
        for (const std::string& name : KeptAside())
            Files::Remove(PathConstant::GetArchiveParentFolderPath() + "/" + name);
        if (download([left = failing](const std::string&) mutable { return left-- != 0; })) {
            EXPECT_EQ(SlotFiles(5), served) << failing;
            EXPECT_EQ(Account(), otherAccount) << failing;
        } else {
            unchanged(fmt::format("write {} failed", failing));
        }
    }
}

// The account cannot go in, and the slot that the download replaced cannot go back either: the notice says what slot 6
// holds now and where what it held was kept, never that nothing changed.
TEST(Transfer, ADownloadStuckHalfwaySaysWhatItChanged) {
    SaveServer server;
    Setups::StartRole({.money = 5000});
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    server.Answer("/Archives/a/PublicData", {200, otherAccount});
    const Contents served = SlotFiles(0);
    const FilledSixth filled = FillTheSixth();
    const std::string& sixth = filled.folder;
    const Contents& other = filled.files;
    const std::string& account = filled.account;
    for (const bool slotFilled : {true, false}) {
        Replace(sixth, other);
        if (!slotFilled) ArchiveMgr::S->DeltArchive(5);
        // From the account's turn on, nothing more can be written.
        bool full = false;
        StartTransfer("download", "a", 1, [&full](const std::string& path) {
            full = full || path == PathConstant::GetPublicDataPath();
            return !full || path.ends_with(".incoming");
        });
        Player::Until("存档下载失败：");
        Files::SetGate({});
        Player::Expect("6号位已是下载的存档，但公共数据没能换上");
        Player::Expect(slotFilled ? "原来的6号位存档在before-download-" : "6号位原来没有存档");
        Player::ExpectAbsent("都没有改动");
        CloseDialogs();
        EXPECT_EQ(SlotFiles(5), served) << slotFilled;
        EXPECT_EQ(Account(), account) << slotFilled;
        // The slot list shows the game that slot 6 holds now.
        ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[5]) << slotFilled;
        EXPECT_EQ(ArchiveMgr::S->archiveMsgs[5]->roleMoney, StateJson::ReadSummary(served.at(summaryFile)).roleMoney)
            << slotFilled;
        // A later start leaves it so, and says nothing untrue of the account.
        EXPECT_THAT(SaveTransfer::FinishInterrupted().value_or(""), testing::Not(testing::HasSubstr("也已换上")));
        EXPECT_EQ(SlotFiles(5), served) << slotFilled;
        EXPECT_EQ(Account(), account) << slotFilled;
    }
}

// A download killed at any of its steps is, at the next start, finished when its slot had gone in and undone when it
// had not, and the start says which; nothing of it is left beside the slots but the copy of what a finished one
// replaced, and that copy is whole.
TEST(Transfer, ADownloadKilledAtAnyStepIsWholeOrUndoneAtTheNextStart) {
    SaveServer server;
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string sixth = PathConstant::GetArchiveSavePath(5);
    const std::string accountPath = PathConstant::GetPublicDataPath();
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 5000});
        SaveAndQuit();
        Transfer("upload", "a", 1, "存档上传成功");
    }));
    const Contents served = SlotFiles(0);
    ASSERT_TRUE(Process::RunApart([] {
        Setups::Launch();
        FillTheSixth();
    }));
    server.Answer("/Archives/a/PublicData", {200, otherAccount});
    const Contents disk = Tree(parent);
    const Contents other = AllFiles(sixth);
    const std::string account = Account();
    const std::vector<std::string> beside = BesideTheSlots();

    enum class Outcome { Unchanged, Undone, Finished };
    const auto aside = [&parent](const std::string& path) {
        return path.starts_with(parent + "/before-download-") && path.find('/', parent.size() + 1) == std::string::npos;
    };
    struct Case {
        const char* when;
        std::function<bool(const std::string& path)> at;
        int call;  // The kill comes at this changing operation that `at` picks.
        bool exchanges;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {"as it writes down that it begins", [](const std::string& path) { return path.ends_with("download.journal"); },
         2, true, Outcome::Unchanged},
        {"as it copies what it replaces",
         [](const std::string& path) { return path.find(".part/") != std::string::npos; }, 3, true, Outcome::Undone},
        {"as the copy takes its name", aside, 1, true, Outcome::Undone},
        {"as it stages the slot", [](const std::string& path) { return path.find("/staging/") != std::string::npos; },
         4, true, Outcome::Undone},
        {"as the account arrives beside", [](const std::string& path) { return path.ends_with(".incoming"); }, 1, true,
         Outcome::Undone},
        {"as the slot goes in", [&sixth](const std::string& path) { return path == sixth; }, 1, true, Outcome::Undone},
        {"after the slot went in", [&parent](const std::string& path) { return path == parent + "/staging"; }, 3, true,
         Outcome::Finished},
        {"as the account goes in", [&accountPath](const std::string& path) { return path == accountPath; }, 1, true,
         Outcome::Finished},
        {"as it clears what it wrote down", [](const std::string& path) { return path.ends_with("download.journal"); },
         3, true, Outcome::Finished},
        {"as it clears the note in the slot",
         [&sixth](const std::string& path) { return path == sixth + "/DownloadArrived"; }, 1, true, Outcome::Finished},
        {"as the slot steps aside, without exchange",
         [&sixth](const std::string& path) { return path == sixth + ".old"; }, 1, false, Outcome::Undone},
        {"between the slot's two steps, without exchange", [&sixth](const std::string& path) { return path == sixth; },
         2, false, Outcome::Finished},
        {"as the slot stepped aside is cleared, without exchange",
         [&sixth](const std::string& path) { return path == sixth + ".old"; }, 2, false, Outcome::Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Files::Remove(parent);
        for (const auto& [path, bytes] : disk) ASSERT_TRUE(Files::Write(parent + "/" + path, bytes));
        ASSERT_TRUE(EndsInAKill([&c] {
            Setups::Launch();
            Files::PretendExchangeUnsupported(!c.exchanges);
            StartTransfer("download", "a", 1, [&c, calls = 0](const std::string& path) mutable {
                if (c.at(path) && ++calls == c.call) ::raise(SIGKILL);
                return true;
            });
            Player::WaitUntil([] { return Player::Sees("存档下载"); }, "the outcome");
        }));
        EXPECT_TRUE(Process::RunApart([&] {
            Setups::Launch();
            // Only the download's own word, as no save was cut short.
            Player::ExpectAbsent("保存到一半");
            std::string keptName;
            if (c.outcome == Outcome::Finished) {
                Player::Expect("上次下载存档时游戏被关闭了，6号位现在是下载的存档，公共数据也已换上。");
                EXPECT_EQ(SlotFiles(5), served);
                EXPECT_EQ(Account(), otherAccount);
                const std::vector<std::string> kept = KeptAside();
                ASSERT_EQ(kept.size(), 1U);
                Player::Expect("下载前的6号位存档和公共数据已另存到存档文件夹的" + kept[0]);
                Contents whole;
                for (const auto& [name, bytes] : other) whole["archives_5/" + name] = bytes;
                whole["PublicData"] = account;
                EXPECT_EQ(Tree(parent + "/" + kept[0]), whole);
                keptName = kept[0];
            } else {
                if (c.outcome == Outcome::Undone) {
                    Player::Expect("上次下载存档时游戏被关闭了，下载没有完成，6号位存档和公共数据都没有改动。");
                } else {
                    Player::ExpectAbsent("上次下载存档时");
                }
                EXPECT_EQ(AllFiles(sixth), other);
                EXPECT_EQ(Account(), account);
            }
            // The notice waits beside the slots until it is closed.
            if (c.outcome != Outcome::Unchanged) {
                EXPECT_THAT(BesideTheSlots(), testing::Contains("notices.untold"));
                Player::Tap("btn_ok");
            }
            std::vector<std::string> left = BesideTheSlots();
            std::erase(left, keptName);
            EXPECT_EQ(left, beside);
            EXPECT_EQ(Files::List(sixth), Files::List(PathConstant::GetArchiveSavePath(0)));
        }));
    }
}

// A start killed once it has finished a download cut short, before the player has closed its notice, tells it at the
// next start, and only until the player closes it.
TEST(Transfer, ADownloadFinishedAtAStartIsToldEvenAfterAKill) {
    SaveServer server;
    const std::string sixth = PathConstant::GetArchiveSavePath(5);
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 5000});
        SaveAndQuit();
        Transfer("upload", "a", 1, "存档上传成功");
        FillTheSixth();
    }));
    // Cut short once the slot is in, as it clears its own note.
    ASSERT_TRUE(EndsInAKill([] {
        Setups::Launch();
        StartTransfer("download", "a", 1, [](const std::string& path) {
            if (path.ends_with("download.journal") && Files::Exists(path)) ::raise(SIGKILL);
            return true;
        });
        Player::WaitUntil([] { return Player::Sees("存档下载"); }, "the outcome");
    }));
    const std::string finished = "上次下载存档时游戏被关闭了，6号位现在是下载的存档";
    // Killed right after it has put the download right: before anything after it, or with the notice still up.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "at the start after, with the notice up" : "right after the repair");
        ASSERT_TRUE(EndsInAKill([shown, &sixth, &finished] {
            KillWhen([&sixth, repaired = false](const std::string& path) mutable {
                const bool after = repaired;
                repaired = repaired || path == sixth + "/" + SaveTransfer::arrivedMark;
                return after && path.find("notices.untold") == std::string::npos;
            });
            Setups::Launch();
            if (shown) Player::Expect(finished);
            ::raise(SIGKILL);
        }));
    }
    EXPECT_TRUE(Process::RunApart([&] {
        Setups::Launch();
        Player::Expect(finished);
        Player::Tap("btn_ok");
    }));
    EXPECT_TRUE(Process::RunApart([] {
        Setups::Launch();
        Player::ExpectAbsent("上次下载存档时");
    }));
}

// A start that finds a download's note in slot 6 tells whether the account that came is the one in place, by the
// fingerprint that the note holds: the account's digest, or the shorter one that earlier versions wrote down.
TEST(Transfer, AStartTellsTheAccountThatCameByEitherFingerprint) {
    Setups::StartRole();
    SaveAndQuit();
    ASSERT_TRUE(Files::Write(PathConstant::GetPublicDataPath(), otherAccount)) << Files::LastError();
    const struct {
        const char* fingerprint;
        const char* told;
    } cases[] = {
        {"137d196c1e70ec88b92079b015a9a52431f7443d7a014b0c1536fd095bb0af21", "公共数据也已换上。"},
        {"09273707b5bb51c2", "公共数据也已换上。"},
        {"0000000000000000000000000000000000000000000000000000000000000000", "公共数据还是下载前的。"},
        {"09273707b5bb51c3", "公共数据还是下载前的。"},
    };
    for (const auto& row : cases) {
        const std::string note = fmt::format("\n0\n0\n{}\n", row.fingerprint);
        ASSERT_TRUE(Files::Write(PathConstant::GetFileSavePathByIndex(5, "DownloadArrived"), note));
        EXPECT_THAT(SaveTransfer::FinishInterrupted().value_or(""), testing::HasSubstr(row.told)) << row.fingerprint;
    }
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
    Transfer("download", "a", 1, {"UpdateFile.json：文件缺失", nothingChanged});
    EXPECT_EQ(SlotFiles(5), sixth);
}

// A save server that sends a file on to another one: nothing is fetched there, and only a move within itself is
// followed.
TEST(Transfer, ADownloadRedirectedToAnotherServerChangesNothing) {
    SaveServer elsewhere;
    Setups::StartRole();
    ArchiveMgr::S->SaveArchive(5, "", true);
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    const size_t sentElsewhere = elsewhere.RequestCount();
    SaveServer server;
    Transfer("upload", "b", 1, "存档上传成功");
    const Contents sixth = SlotFiles(5);
    const auto account = Files::Read(PathConstant::GetPublicDataPath());

    const std::string slot = "/Archives/a/archives_0/";
    const std::vector<std::tuple<std::string, LoopbackServer::Reply, const char*>> cases{
        {recordFile, {302, "", elsewhere.Url() + slot + recordFile}, "RoleDataModel：服务器把请求转给了别的服务器"},
        {themeFile, {307, "", elsewhere.Url() + slot + themeFile}, "ThemeFile.json：服务器把请求转给了别的服务器"},
        {personFile, {302, "", "/Archives/b/archives_0/" + std::string(personFile)}, "存档下载成功"}};
    for (const auto& [file, reply, notice] : cases) {
        Transfer("upload", "a", 1, "存档上传成功");
        server.Answer(slot + file, reply);
        Transfer("download", "a", 1, notice);
        if (reply.location.starts_with('/')) continue;
        EXPECT_EQ(SlotFiles(5), sixth) << file;
        EXPECT_EQ(Files::Read(PathConstant::GetPublicDataPath()), account) << file;
    }
    EXPECT_EQ(elsewhere.RequestCount(), sentElsewhere);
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

// The restores left count for the day that the account file names. A day that cannot be written there restores and
// counts nothing, and once it is written the count goes on from that day, at the next visit too.
TEST(Backup, ARestoreWhoseDayCannotBeStoredChangesNothing) {
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    const std::string path = PathConstant::GetPublicDataPath();
    const std::optional<std::string> account = Files::Read(path);
    const auto left = [] { return Prefs::GetInt(DownloadArchivePanel::restoreTimesKey, -1); };
    Prefs::SetInt(DownloadArchivePanel::restoreTimesKey, 0);  // An earlier day's, all used.
    Player::Tap("MainMenu/btn_restoreArchive");
    Player::Wait(3);
    Fill("input_restoreNum", "3");
    Files::SetGate([&path](const std::string& written) { return written != path; });
    const Log::Capture log;
    Player::Tap("trans_restorePanel/btn_restoreArchive");
    Player::Until("今日的恢复次数没能记入公共数据（PublicData）");
    Files::SetGate({});
    Player::Expect("备用存档没有恢复，各存档保持原样。\n磁盘空间不足");
    Player::ExpectAbsent(path);
    EXPECT_TRUE(log.Contains("磁盘空间不足：" + path + ": "));
    EXPECT_EQ(Files::Read(path), account);
    EXPECT_EQ(left(), 0);
    EXPECT_TRUE(SlotFiles(2).empty());

    Restore(3, "第3个存档恢复成功");
    EXPECT_EQ(left(), 2);
    RoleData::PublicData stored;
    ASSERT_EQ(RecordFile::Read(path, stored), RecordFile::ReadResult::Loaded);
    EXPECT_FALSE(stored.timedata().lastrestorearchivedaytime().empty());
    Restore(3, "第3个存档恢复成功");
    EXPECT_EQ(left(), 1);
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

namespace {

// Every file beside the slots and in them, by path below the save folder, and the account.
std::map<std::string, std::string> Everything() {
    std::map<std::string, std::string> all{{"PublicData", Account()}};
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    for (const std::string& name : BesideTheSlots()) {
        if (!Files::IsFolder(parent + "/" + name)) {
            all[name] = Files::Read(parent + "/" + name).value_or("");
            continue;
        }
        for (const auto& [file, bytes] : AllFiles(parent + "/" + name)) all[name + "/" + file] = bytes;
    }
    return all;
}

std::string WithWorkNotice(const std::string& house) {
    nlohmann::ordered_json changed = nlohmann::ordered_json::parse(house);
    changed["WorkTimeNoticeControl"] = changed["WorkTimeNoticeControl"].get<int>() == 0 ? 1 : 0;
    return changed.dump() + "\n";
}

std::string WithoutBag(const std::string& record) {
    RoleData::RoleInfo changed;
    EXPECT_TRUE(changed.ParseFromString(record));
    changed.clear_itemmodel();
    return changed.SerializeAsString();
}

// Answers every file of the slot and the account as the upload left them.
void ServeAsUploaded(SaveServer& server, const Contents& slot, const std::string& account) {
    for (const auto& [name, bytes] : slot) server.Answer("/Archives/a/archives_0/" + name, {200, bytes});
    server.Answer("/Archives/a/PublicData", {200, account});
}

}  // namespace

// A file that still reads but is not the one the save wrote, or one of another slot, is named on every road.
// Continuing asks whether to go on with it as it is, and the game then plays and its next save vouches for it; the
// restore, the upload and the download refuse it and change nothing.
TEST(Transfer, AFileChangedOutsideTheGameIsNamedOnEveryRoad) {
    SaveServer server;
    PlayBesideAnotherWriter();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    const std::string first = PathConstant::GetArchiveSavePath(0);
    const std::string backup = PathConstant::GetRestoredArchiveSavePath();
    const Contents sound = AllFiles(first);
    const Contents soundBackup = AllFiles(backup);
    const Contents other = AllFiles(PathConstant::GetArchiveSavePath(1));
    const std::map<std::string, std::string> held = server.Held();
    const auto same = [](const Contents& files, const char* name) { return files.at(name); };
    struct Change {
        const char* what;
        const char* file;
        std::function<std::string(const Contents&)> bytes;
    };
    const Change changes[] = {
        {"a record without its bag", recordFile, [](const Contents& f) { return WithoutBag(f.at(recordFile)); }},
        {"a key of the person renamed", personFile,
         [](const Contents& f) { return Utf8::ReplaceAll(f.at(personFile), "\"Houre\"", "\"Houra\""); }},
        {"a value of the house changed", houseFile, [](const Contents& f) { return WithWorkNotice(f.at(houseFile)); }},
        {"the person of another slot", personFile, [&other, same](const Contents&) { return same(other, personFile); }},
        {"the summary of another slot", summaryFile,
         [&other, same](const Contents&) { return same(other, summaryFile); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const std::string told = fmt::format("{}在游戏之外被改动过", change.file);
        Contents changed = sound;
        changed[change.file] = change.bytes(sound);
        ASSERT_NE(changed, sound);

        // Continuing: asked, with the backup offered; backing out changes nothing, going on plays the files as they
        // are, and writes nothing until the game is saved, after which nothing is asked.
        Replace(first, changed);
        ArchiveMgr::S->RefreshTitle();
        const auto before = Everything();
        for (const auto& [way, enter] : WaysIn(0)) {
            enter();
            Player::Until("第1个存档的" + told);
            Player::Expect("用「存档恢复」找回备用存档");
            Player::Tap("btn_cancel");
            Player::Wait(0.5F);
            EXPECT_TRUE(OnTitle()) << way;
            EXPECT_EQ(Everything(), before) << way;
            CloseDialogs();
        }
        Player::Tap("继续游戏");
        Player::Until("第1个存档的" + told);
        Player::Tap("btn_ok");
        Player::Wait(0.5F);
        ASSERT_FALSE(OnTitle());
        EXPECT_EQ(Everything(), before);
        SaveAndQuit();
        ASSERT_TRUE(StartNew::S->EnterArchive(0));
        SaveAndQuit();

        // The restore of a backup that holds it.
        Replace(first, sound);
        Replace(backup, [&] {
            Contents files = soundBackup;
            files[change.file] = change.bytes(soundBackup);
            return files;
        }());
        const auto beforeRestore = Everything();
        bool restored = false;
        ArchiveMgr::S->RestoreArchive(3, [&restored] { restored = true; });
        Player::Until("备用存档在游戏之外被改动过，无法恢复。\n第3个存档保持原样。\n" + told);
        EXPECT_FALSE(restored);
        EXPECT_EQ(Everything(), beforeRestore);
        CloseDialogs();
        Replace(backup, soundBackup);

        // The upload of a slot that holds it.
        Replace(first, changed);
        Transfer("upload", "a", 1, {"第1个存档不能上传", told, "没有发送任何文件，服务器上的存档没有改动。"});
        EXPECT_EQ(server.Held(), held);

        // The download of a copy that holds it, checked against the summary that comes with it.
        Replace(first, sound);
        ServeAsUploaded(server, changed, Account());
        const auto beforeDownload = Everything();
        Transfer("download", "a", 1, {told, nothingChanged});
        EXPECT_EQ(Everything(), beforeDownload);
        for (const auto& [target, body] : held) server.Answer(target, {200, body});
    }
}

// An older version's upload carries no digests, so that only the download's own checks stand between what came and
// slot 6: a damaged finished-book list is named and changes nothing, while a whole set goes in, even with four
// megabytes of digits in one text of its record, which is one field however much it looks like many.
TEST(Transfer, AnOlderVersionsUploadGoesInOnlyWhole) {
    SaveServer server;
    Setups::StartRole();
    SaveAndQuit();
    Contents older = SlotFiles(0);
    older[summaryFile] = StateJson::Write(StateJson::ReadSummary(older.at(summaryFile)));
    ASSERT_FALSE(SaveDigests::IsSealed(older.at(summaryFile)));
    FillTheSixth();
    const std::pair<const char*, const char*> lists[] = {
        {"[{", "FinshLits.json：内容有误"},
        {R"({"BookName":"一"})", "FinshLits.json：内容有误"},
        {"[\"\xff\"]", "FinshLits.json：内容有误"},
    };
    for (const auto& [list, told] : lists) {
        SCOPED_TRACE(list);
        Contents damaged = older;
        damaged[finishedFile] = list;
        ServeAsUploaded(server, damaged, "");
        server.Answer("/Archives/a/PublicData", {404, ""});
        const auto before = Everything();
        Transfer("download", "a", 1, {told, nothingChanged});
        EXPECT_EQ(Everything(), before);
    }
    Contents whole = older;
    RoleData::RoleInfo record;
    ASSERT_TRUE(record.ParseFromString(whole.at(recordFile)));
    record.mutable_housedata()->add_holdhousedata()->set_holdtime(std::string(4 << 20, '0'));
    whole[recordFile] = record.SerializeAsString();
    ServeAsUploaded(server, whole, "");
    server.Answer("/Archives/a/PublicData", {404, ""});
    Transfer("download", "a", 1, "存档下载成功");
    EXPECT_EQ(SlotFiles(5).at(finishedFile), whole.at(finishedFile));
    EXPECT_EQ(SlotFiles(5).at(recordFile), whole.at(recordFile));
}

// The account's seal tells a changed account apart from one of an older version, which has none: continuing asks, the
// restore page offers the reset, and the upload and the download refuse it.
TEST(Transfer, AnAccountChangedOutsideTheGameIsNamedOnEveryRoad) {
    SaveServer server;
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Transfer("upload", "a", 1, "存档上传成功");
    const std::map<std::string, std::string> held = server.Held();
    const std::string sound = Account();
    const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(sound);
    ASSERT_TRUE(opened.sealed && !opened.changed);
    RoleData::PublicData record;
    ASSERT_TRUE(record.ParseFromString(std::string(opened.record)));
    record.clear_itemmodel();
    // The seal stays where the game wrote it, over a record that is no longer the one it was made over.
    const std::string changed = sound.substr(0, sound.size() - opened.record.size()) + record.SerializeAsString();
    const std::string path = PathConstant::GetPublicDataPath();

    Files::Write(path, changed);
    Player::Tap("继续游戏");
    Player::Until("第1个存档的PublicData（公共数据）在游戏之外被改动过");
    Player::Tap("btn_cancel");
    Player::Wait(0.5F);
    EXPECT_EQ(Account(), changed);
    Player::Tap("继续游戏");
    Player::Until("PublicData（公共数据）在游戏之外被改动过");
    Player::Tap("btn_ok");
    Player::Wait(0.5F);
    ASSERT_FALSE(OnTitle());
    EXPECT_EQ(Account(), changed);
    SaveAndQuit();
    EXPECT_FALSE(SaveDigests::OpenAccount(Account()).changed);

    Files::Write(path, changed);
    Transfer("upload", "a", 1,
             {"第1个存档不能上传", "PublicData在游戏之外被改动过", "没有发送任何文件，服务器上的存档没有改动。"});
    EXPECT_EQ(server.Held(), held);

    Files::Write(path, sound);
    server.Answer("/Archives/a/PublicData", {200, changed});
    const Contents sixth = AllFiles(PathConstant::GetArchiveSavePath(5));
    Transfer("download", "a", 1, {"PublicData（公共数据）在游戏之外被改动过", nothingChanged});
    EXPECT_EQ(Account(), sound);
    EXPECT_EQ(AllFiles(PathConstant::GetArchiveSavePath(5)), sixth);

    Files::Write(path, changed);
    Player::Tap("MainMenu/btn_restoreArchive");
    Player::Until("PublicData在游戏之外被改动过。\n重置后才能恢复存档");
    EXPECT_EQ(Account(), changed);
}

// A version without seals plays on in a folder that this one saved: it keeps the account's seal as a field it does not
// know and writes it back, unchanged, after its own record, and writes the slot's summary without digests. None of
// that is told as changed on any road: continuing either slot asks nothing and logs no error, the restore page offers
// the restore, the upload sends the account and a download brings it back; each save seals the account anew, keeping
// what the older version wrote.
TEST(Transfer, AnAccountWrittenBackByAVersionWithoutSealsIsNoChangeOnAnyRoad) {
    PlayBesideAnotherWriter();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    const std::string path = PathConstant::GetPublicDataPath();
    RoleData::PublicData older;
    ASSERT_TRUE(older.ParseFromString(Account()));
    older.set_unlockedhighestdifficultyindex(older.unlockedhighestdifficultyindex() + 2);
    const std::string writtenBack = older.SerializeAsString();
    const std::string summary = SlotFile(0, summaryFile);
    Files::Write(summary, StateJson::Write(StateJson::ReadSummary(Files::Read(summary).value())));
    ArchiveMgr::S->RefreshTitle();
    const auto sealedAnewKeepingTheOlderRecord = [&older] {
        const std::string account = Account();
        const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(account);
        EXPECT_TRUE(opened.sealed && !opened.changed);
        RoleData::PublicData read;
        EXPECT_TRUE(read.ParseFromString(std::string(opened.record)));
        EXPECT_EQ(read.unlockedhighestdifficultyindex(), older.unlockedhighestdifficultyindex());
    };
    const engine::Log::Capture log;

    // The title continues the first slot, and the list the other writer's.
    for (const auto& [way, enter] : WaysIn(1)) {
        SCOPED_TRACE(way);
        Files::Write(path, writtenBack);
        enter();
        Player::Wait(0.5F);
        Player::ExpectAbsent("改动过");
        ASSERT_FALSE(OnTitle());
        EXPECT_EQ(Account(), writtenBack);
        SaveAndQuit();
        sealedAnewKeepingTheOlderRecord();
    }

    Files::Write(path, writtenBack);
    Player::Tap("MainMenu/btn_restoreArchive");
    Player::Wait(3);
    Player::ExpectAbsent("重置");
    Fill("input_restoreNum", "3");
    Player::Tap("trans_restorePanel/btn_restoreArchive");
    Player::Until("第3个存档恢复成功");
    sealedAnewKeepingTheOlderRecord();
    CloseDialogs();

    // The server answers the restore's clock too, so it comes only now, and what it has to say of the clock is no
    // concern here.
    EXPECT_THAT(log.errors, testing::IsEmpty());
    SaveServer server;
    Files::Write(path, writtenBack);
    Transfer("upload", "a", 1, "存档上传成功");
    EXPECT_EQ(server.Held().at("/Archives/a/PublicData"), writtenBack);
    Transfer("download", "a", 1, "存档下载成功");
    EXPECT_EQ(Account(), writtenBack);
    ASSERT_TRUE(StartNew::S->EnterArchive(5));
    SaveAndQuit();
    sealedAnewKeepingTheOlderRecord();
    EXPECT_THAT(log.errors, testing::Each(testing::Not(testing::HasSubstr("改动"))));
}
