#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "../FlowTest.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "playtest/Process.h"
#include "shell/startup/Game.h"

using namespace FlowTest;
using namespace SlotFolder;

namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// The suite runs as root, who may read anything; a player may not. Answers false when the rights cannot be dropped.
bool BecomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
           ::setresuid(nobody, nobody, nobody) == 0;
}

// The data folder as a player's own: everything in it theirs, but what `keep` names, which stays root's alone.
void HandOverBut(const std::vector<std::string>& keep) {
    const auto own = [](const fs::path& path, uid_t user) { ASSERT_EQ(::lchown(path.c_str(), user, user), 0) << path; };
    own(Files::DataDir(), nobody);
    for (const auto& entry : fs::recursive_directory_iterator(Files::DataDir())) own(entry.path(), nobody);
    for (const std::string& path : keep) {
        own(path, 0);
        ASSERT_EQ(::chmod(path.c_str(), Files::IsFolder(path) ? 0700 : 0600), 0) << path;
    }
}

// Every file below the data folder by path, the lock and the log aside, which every launch writes.
std::map<std::string, std::string> Disk() {
    std::map<std::string, std::string> disk;
    for (const auto& entry : fs::recursive_directory_iterator(Files::DataDir())) {
        if (entry.is_regular_file()) disk[entry.path()] = Files::Read(entry.path()).value_or("(unread)");
    }
    std::erase_if(disk, [](const auto& file) {
        return file.first.ends_with(".lock") || file.first.find("/logs/") != std::string::npos;
    });
    return disk;
}

std::map<std::string, std::string> Below(const std::map<std::string, std::string>& disk, const std::string& folder) {
    std::map<std::string, std::string> inside;
    for (const auto& [path, bytes] : disk) {
        if (path.starts_with(folder + "/")) inside[path] = bytes;
    }
    return inside;
}

void Fill(const std::string& field, const std::string& text) {
    Player::Tap(field);
    Player::Type(text);
}

// `way` is "upload" or "download", of the pen name 墨小白's copy of slot 1 on the local server.
void Transfer(const std::string& way, const std::string& until) {
    Game::Instance().ableToDownload = true;
    Player::Tap("MainMenu/btn_downloadArchive");
    Player::Wait(3);
    Fill("input_" + way + "Name", "墨小白");
    Fill("input_" + way + "Num", "1");
    Player::Tap((way == "upload" ? "trans_uploadPanel/btn_" : "trans_downLoadPanel/btn_") + way + "Archive");
    Player::Until(until);
    CloseDialogs();
}

// 墨小白 in slot 1, in the backup and on the server; 墨六 in slot 6.
void TwoGamesAndCopies() {
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Transfer("upload", "存档上传成功");
    Setups::StartRole({.name = "墨六", .slot = 5});
    SaveAndQuit();
}

// One thing that the player may not read, and what every road that would take or change it must say.
struct Lock {
    const char* what;
    std::vector<std::string> files;  // Below the data folder: slot 1's and slot 6's, or the account.
    const char* told;                // In each refusal, naming the file.
    std::string toldOfSixth;         // In the refusal of a download into slot 6.
    bool ofSlots = true;             // Of the slots; else of the account, which neither a restore nor a deletion reads.
    bool listed = false;             // Its slots are still listed, by summaries rebuilt from their games.
};

// As the player, from the title: every road to the locked files, and a new game last.
void TakeEveryRoad(const Lock& lock) {
    ASSERT_TRUE(BecomeNobody());
    ASSERT_TRUE(Files::IsUnreadable(lock.files.front()));
    Setups::Launch();
    if (lock.ofSlots && !lock.listed) {
        Player::Until("第1、6个存档无法读取，游戏不会改动或占用它。");
        Player::Expect(lock.told);
        EXPECT_FALSE(ArchiveMgr::S->unreadable[0].empty());
        EXPECT_FALSE(ArchiveMgr::S->archiveMsgs[0]);
        CloseDialogs();
        EXPECT_FALSE(StartNew::S->EnterArchive(0));
        Player::Until("第1个存档无法读取，游戏没有改动它。");
        Player::Expect(lock.told);
        CloseDialogs();
    }
    if (lock.listed) {
        ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
        EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleName, "墨小白");
    }
    if (!lock.ofSlots) {
        EXPECT_FALSE(StartNew::S->EnterArchive(0));
        Player::Until(lock.told);
        CloseDialogs();
    }
    Transfer("upload", lock.told);
    Transfer("download", lock.toldOfSixth);
    if (lock.ofSlots) {
        ArchiveMgr::S->RestoreArchive(1);
        Player::Until("第1个存档保持原样");
        Player::Expect(lock.told);
        CloseDialogs();
        ArchiveMgr::S->DeltArchive(0);
        Player::Until("删除存档失败");
        Player::Expect(lock.told);
        CloseDialogs();
        // A new game takes the first slot that is free indeed.
        EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), 1);
        BeginNewGame("新来的");
        EXPECT_EQ(ArchiveMgr::S->OpenArchiveNum, 1);
        SaveAndQuit();
    } else {
        StartNew::S->CheckSaves();
        Player::Until(lock.told);
        CloseDialogs();
    }
}

}  // namespace

// Whatever a player may not read is never taken for free, moved, replaced or deleted: each road refuses it by name,
// a new game takes another slot, and no byte of it changes.
TEST(Saves, WhatThePlayerMayNotReadIsRefusedByNameAndLeftAlone) {
    if (!Process::RunApart([] { ASSERT_TRUE(BecomeNobody()); })) GTEST_SKIP() << "root's rights cannot be dropped";
    ASSERT_TRUE(Process::RunApart(TwoGamesAndCopies));
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string first = PathConstant::GetArchiveSavePath(0);
    const std::string sixth = PathConstant::GetArchiveSavePath(5);
    const std::string account = PathConstant::GetPublicDataPath();
    const std::vector<Lock> locks{
        {"the slot folders", {first, sixth}, "archives_0：没有权限：", "archives_5：没有权限："},
        {"the person files",
         {first + "/" + personFile, sixth + "/" + personFile},
         "JsonPerson.json：没有权限：",
         "JsonPerson.json：没有权限："},
        {"the summaries",
         {first + "/" + summaryFile, sixth + "/" + summaryFile},
         "ArchiveMsg.json：没有权限：",
         "ArchiveMsg.json：没有权限：",
         true,
         true},
        {"the account",
         {account},
         "公共数据（成就、金手指等）的文件PublicData无法读取：\n没有权限：",
         "没有权限：" + account,
         false},
    };
    const std::map<std::string, std::string> whole = Disk();
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.what);
        HandOverBut(lock.files);
        const std::map<std::string, std::string> before = Disk();
        ASSERT_TRUE(Process::RunApart([&lock] { TakeEveryRoad(lock); }));
        const std::map<std::string, std::string> after = Disk();
        for (const std::string& folder : {first, sixth, PathConstant::GetRestoredArchiveSavePath()}) {
            EXPECT_EQ(Below(after, folder), Below(before, folder)) << folder;
        }
        if (!lock.ofSlots) {
            EXPECT_EQ(after.at(account), before.at(account));
        }
        // Nothing was set aside either.
        std::vector<std::string> beside = Files::List(parent);
        std::erase(beside, "archives_1");
        std::erase(beside, "staging");
        EXPECT_THAT(beside, testing::ElementsAre("PublicData", "archives_0", "archives_2", "archives_3", "archives_4",
                                                 "archives_5", "restoredArchives"));
        // As it was for the next lock.
        Files::Remove(PathConstant::GetArchiveSavePath(1));
        for (const auto& [path, bytes] : whole) Files::Write(path, bytes);
        for (const std::string& path : lock.files) ::chmod(path.c_str(), Files::IsFolder(path) ? 0755 : 0644);
    }
}
