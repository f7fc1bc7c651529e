#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "../FlowTest.h"
#include "engine/core/FolderLock.h"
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
    // Changing the user makes a process undumpable, which would keep the sanitizers from reading its own maps.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
           ::setresuid(nobody, nobody, nobody) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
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

// Every file below the data folder by path, but the lock, which every launch writes.
std::map<std::string, std::string> Disk() {
    std::map<std::string, std::string> disk;
    for (const auto& entry : fs::recursive_directory_iterator(Files::DataDir())) {
        if (entry.is_regular_file()) disk[entry.path()] = Files::Read(entry.path()).value_or("(unread)");
    }
    disk.erase(Files::DataDir() + "/" + engine::FolderLock::fileName);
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

// A restore into the first slot and a deletion of it are both refused, saying why.
void RefuseRestoreAndDeletion(const std::string& told) {
    ArchiveMgr::S->RestoreArchive(1);
    Player::Until("第1个存档保持原样");
    Player::Expect(told);
    CloseDialogs();
    ArchiveMgr::S->DeltArchive(0);
    Player::Until("删除存档失败");
    Player::Expect(told);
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
    bool listable = false;           // Folders that the player may list but not enter.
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
        RefuseRestoreAndDeletion(lock.told);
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
        {"the slot folders", {first, sixth}, "archives_0：没有权限", "archives_5：没有权限"},
        {.what = "the slot folders, listed but not entered",
         .files = {first, sixth},
         .told = "archives_0：没有权限",
         .toldOfSixth = "archives_5：没有权限",
         .listable = true},
        {"the person files",
         {first + "/" + personFile, sixth + "/" + personFile},
         "JsonPerson.json：没有权限",
         "JsonPerson.json：没有权限"},
        {"the summaries",
         {first + "/" + summaryFile, sixth + "/" + summaryFile},
         "ArchiveMsg.json：没有权限",
         "ArchiveMsg.json：没有权限",
         true,
         true},
        {"the account",
         {account},
         "公共数据（成就、金手指等）的文件PublicData无法读取：\n没有权限",
         "PublicData：没有权限",
         false},
    };
    const std::map<std::string, std::string> whole = Disk();
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.what);
        HandOverBut(lock.files);
        // Still root's, but anyone may list them.
        if (lock.listable) {
            for (const std::string& path : lock.files) ASSERT_EQ(::chmod(path.c_str(), 0704), 0) << path;
        }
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

namespace {

// A summary that cannot be read at all, beside the whole files of 墨小白's game.
struct BadSummary {
    const char* what;
    std::function<void(const std::string& path)> make;  // Of the summary, as root.
    bool locked;                                        // Root's alone, then.
    bool setAside;                                      // Too much of the player's may be in it for a save to drop it.
};

// As the player: the slot is listed by its game and continued, and the first save tells where the summary went.
void ContinueAndSave(const BadSummary& bad) {
    ASSERT_TRUE(BecomeNobody());
    Setups::Launch();
    ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
    EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleName, "墨小白");
    EXPECT_FALSE(ArchiveMgr::S->damaged[0]);
    EXPECT_TRUE(ArchiveMgr::S->unreadable[0].empty());
    Player::ExpectAbsent("已损坏");
    ASSERT_TRUE(StartNew::S->EnterArchive(0));
    Setups::DismissNotices();
    EXPECT_EQ(Role::Name, "墨小白");
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", false));
    if (bad.setAside) {
        Player::Until("存档概要（ArchiveMsg.json）无法读取，已按存档文件重新写好。");
        Player::Expect("NewArchives/archives_0-ArchiveMsg.json.unreadable-");
    } else {
        Player::ExpectAbsent("存档概要");
    }
}

}  // namespace

// A summary is only what the list shows of a game, so whatever is wrong with it, the list rebuilds it from the game
// and the game goes on. What a save could not read is moved beside the slots, never deleted.
TEST(Saves, ASummaryThatCannotBeReadAtAllIsRebuiltAndTheGameGoesOn) {
    if (!Process::RunApart([] { ASSERT_TRUE(BecomeNobody()); })) GTEST_SKIP() << "root's rights cannot be dropped";
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        SaveAndQuit();
    }));
    const std::string first = PathConstant::GetArchiveSavePath(0);
    const std::string summary = first + "/" + summaryFile;
    const std::string sound = Files::Read(summary).value();
    const std::vector<BadSummary> cases{
        {"a folder", [](const std::string& path) { Files::Remove(path), Files::Write(path + "/mine", "我的笔记"); },
         false, true},
        {"unreadable", [](const std::string&) {}, true, true},
        {"over 64 MB", [](const std::string& path) { Files::Write(path, std::string(largestFile + 1, ' ')); }, false,
         false},
    };
    for (const BadSummary& bad : cases) {
        SCOPED_TRACE(bad.what);
        Files::Remove(summary);
        Files::Write(summary, sound);
        bad.make(summary);
        HandOverBut(bad.locked ? std::vector{summary} : std::vector<std::string>{});
        const std::map<std::string, std::string> before = Disk();
        ASSERT_TRUE(Process::RunApart([&bad] { ContinueAndSave(bad); }));
        EXPECT_EQ(StateJson::ReadSummary(Files::Read(summary).value()).roleName, "墨小白");
        std::vector<std::string> aside = Files::List(PathConstant::GetArchiveParentFolderPath());
        std::erase_if(aside, [](const std::string& name) { return !name.starts_with("archives_0-ArchiveMsg.json"); });
        ASSERT_EQ(aside.size(), bad.setAside ? 1U : 0U);
        if (bad.setAside) {
            const std::string moved = PathConstant::GetArchiveParentFolderPath() + "/" + aside.front();
            const std::string kept = bad.locked ? moved : moved + "/mine";
            EXPECT_EQ(Files::Read(kept), before.at(bad.locked ? summary : summary + "/mine"));
            Files::Remove(moved);
        }
    }
}

// A backup that the player may not read is told as such, not as damaged, and restores nothing.
TEST(Saves, ABackupThatThePlayerMayNotReadRestoresNothing) {
    if (!Process::RunApart([] { ASSERT_TRUE(BecomeNobody()); })) GTEST_SKIP() << "root's rights cannot be dropped";
    ASSERT_TRUE(Process::RunApart(TwoGamesAndCopies));
    HandOverBut({PathConstant::GetRestoredArchiveSavePath()});
    const std::map<std::string, std::string> before = Disk();
    ASSERT_TRUE(Process::RunApart([] {
        ASSERT_TRUE(BecomeNobody());
        Setups::Launch();
        ArchiveMgr::S->RestoreArchive(1);
        Player::Until("备用存档无法读取，无法恢复。\n第1个存档保持原样。\nrestoredArchives：没有权限");
    }));
    EXPECT_EQ(Disk(), before);
}

// A save that fails changes nothing of the slot: a summary that it could not read, and would have moved beside the
// slots, goes back with all it holds, or the notice says where it is.
TEST(Saves, AFailedSaveLeavesTheSummaryItCouldNotReadInPlaceOrSaysWhere) {
    Setups::StartRole();
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", false));
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string summary = PathConstant::GetArchiveSavePath(0) + "/" + summaryFile;
    for (const bool goesBack : {true, false}) {
        SCOPED_TRACE(goesBack ? "it can go back" : "it cannot go back");
        Files::Remove(summary);
        ASSERT_TRUE(Files::Write(summary + "/mine", "我的笔记"));
        const Contents before = Tree(parent);
        Files::SetGate([goesBack, &summary](const std::string& path) {
            return !path.ends_with("/staging") && (goesBack || path != summary);
        });
        EXPECT_FALSE(ArchiveMgr::S->SaveArchive(0, "", false));
        Files::SetGate({});
        Player::Until("手动存档失败");
        if (goesBack) {
            Player::ExpectAbsent("无法读取的存档概要");
            EXPECT_EQ(Tree(parent), before);
        } else {
            Player::Expect("无法读取的存档概要已移到：\nNewArchives/archives_0-ArchiveMsg.json.unreadable-");
            EXPECT_FALSE(Files::Exists(summary));
        }
        CloseDialogs();
    }
}

namespace {

// A save folder that the player cannot enter, as the launch finds it, and how every refusal names it.
struct Unenterable {
    const char* what;
    std::function<void(const std::string& parent)> make;  // As root, the save folder aside.
    const char* told;
};

// As the player, from the title: no slot is free, and every road to one names the save folder.
void FindNoSlotFree(const Unenterable& folder) {
    ASSERT_TRUE(BecomeNobody());
    Setups::Launch();
    Player::Until("第1、2、3、4、5、6个存档无法读取，游戏不会改动或占用它。");
    Player::Expect(folder.told);
    CloseDialogs();
    EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), std::nullopt);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_FALSE(ArchiveMgr::S->archiveMsgs[slot]) << slot;
        EXPECT_THAT(ArchiveMgr::S->unreadable[slot], testing::HasSubstr(folder.told)) << slot;
    }
    EXPECT_FALSE(StartNew::S->EnterArchive(0));
    Player::Until("第1个存档无法读取，游戏没有改动它。");
    Player::Expect(folder.told);
    CloseDialogs();
    RefuseRestoreAndDeletion(folder.told);
    // A new game finds no slot to take, and the slot list opens instead.
    StartNew::S->CheckSaves();
    Player::Wait(1);
    Player::Expect("存档");
    EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), std::nullopt);
}

}  // namespace

// The slots lie in the save folder, NewArchives: where the player may not enter it, or something else stands in its
// place, no slot may look free, since a new game would take it and never save. Each road refuses by the save folder's
// name, and nothing changes.
TEST(Saves, ASaveFolderThatThePlayerMayNotEnterLeavesNoSlotFree) {
    if (!Process::RunApart([] { ASSERT_TRUE(BecomeNobody()); })) GTEST_SKIP() << "root's rights cannot be dropped";
    ASSERT_TRUE(Process::RunApart(TwoGamesAndCopies));
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string kept = Files::DataDir() + "/kept";
    const std::vector<Unenterable> folders{
        {"root's alone", [](const std::string& path) { HandOverBut({path}); }, "NewArchives：没有权限"},
        {"listed but not entered",
         [](const std::string& path) {
             HandOverBut({path});
             ::chmod(path.c_str(), 0704);
         },
         "NewArchives：没有权限"},
        {"a file in its place",
         [](const std::string& path) {
             fs::remove_all(path);
             Files::Write(path, "我的笔记");
             HandOverBut({});
         },
         "NewArchives：不是文件夹"},
    };
    for (const Unenterable& folder : folders) {
        SCOPED_TRACE(folder.what);
        fs::remove_all(kept);
        fs::copy(parent, kept, fs::copy_options::recursive);
        folder.make(parent);
        const std::map<std::string, std::string> before = Disk();
        EXPECT_TRUE(Process::RunApart([&folder] { FindNoSlotFree(folder); }));
        EXPECT_EQ(Disk(), before);
        ::chmod(parent.c_str(), 0755);
        fs::remove_all(parent);
        fs::rename(kept, parent);
    }
}

// A file of the player's where a slot folder should be is no free slot: it is named, a new game takes the next slot,
// and no save or deletion puts anything in its place.
TEST(Saves, AFileInASlotsPlaceIsNamedAndLeftAlone) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        SaveAndQuit();
    }));
    const std::string second = PathConstant::GetArchiveSavePath(1);
    ASSERT_TRUE(Files::Remove(second) && Files::Write(second, "我的笔记"));
    EXPECT_TRUE(Process::RunApart([] {
        Setups::Launch();
        Player::Until("第2个存档无法读取，游戏不会改动或占用它。");
        Player::Expect("archives_1：不是文件夹");
        CloseDialogs();
        EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), 2);
        ArchiveMgr::S->DeltArchive(1);
        Player::Until("删除存档失败");
        Player::Expect("archives_1：不是文件夹");
        Player::Expect("出错的存档：第2个存档");
        CloseDialogs();
        BeginNewGame("新来的");
        EXPECT_EQ(ArchiveMgr::S->OpenArchiveNum, 2);
        EXPECT_FALSE(ArchiveMgr::S->SaveArchive(1, "", false));
        Player::Until("archives_1：不是文件夹");
        CloseDialogs();
        SaveAndQuit();
        EXPECT_TRUE(ArchiveMgr::S->archiveMsgs[2]);
    }));
    EXPECT_EQ(Files::Read(second), "我的笔记");
}

// A slot in play that the player may no longer read, whole or a file of it, as another program or account may leave
// it, stops each save into it: the save names the slot and what it could not read, and neither the slot nor the
// account changes.
TEST(Saves, ASaveIntoASlotThatBecameUnreadableInPlayIsRefusedByName) {
    if (!Process::RunApart([] { ASSERT_TRUE(BecomeNobody()); })) GTEST_SKIP() << "root's rights cannot be dropped";
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        SaveAndQuit();
    }));
    HandOverBut({});
    const std::string first = PathConstant::GetArchiveSavePath(0);
    const struct {
        std::string path;
        const char* told;
    } locks[]{
        {first + "/" + personFile, "JsonPerson.json：没有权限"},
        {first + "/" + recordFile, "RoleDataModel：没有权限"},
        {first, "archives_0：没有权限"},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.path);
        const std::map<std::string, std::string> before = Disk();
        ASSERT_TRUE(Process::RunApart([&lock] {
            ASSERT_TRUE(BecomeNobody());
            Setups::Launch();
            ASSERT_TRUE(StartNew::S->EnterArchive(0));
            Setups::DismissNotices();
            ASSERT_EQ(::chmod(lock.path.c_str(), 0), 0);
            const Log::Capture log;
            EXPECT_FALSE(ArchiveMgr::S->SaveArchive(0, "", false));
            Player::Until("手动存档失败");
            Player::Expect(lock.told);
            Player::Expect("第1个存档仍是上次存下的进度");
            // The file and the system's words are for the log alone.
            Player::ExpectAbsent(lock.path);
            EXPECT_TRUE(log.Contains("没有权限：" + lock.path + ": ")) << testing::PrintToString(log.errors);
        }));
        ASSERT_EQ(::chmod(lock.path.c_str(), Files::IsFolder(lock.path) ? 0755 : 0644), 0);
        const std::map<std::string, std::string> after = Disk();
        EXPECT_EQ(Below(after, first), Below(before, first));
        EXPECT_EQ(after.at(PathConstant::GetPublicDataPath()), before.at(PathConstant::GetPublicDataPath()));
        EXPECT_FALSE(Files::Exists(PathConstant::GetArchiveParentFolderPath() + "/staging"));
    }
}
