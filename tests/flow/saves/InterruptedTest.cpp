#include "../FlowTest.h"
#include "flow/saves/StateJson.h"
#include "playtest/Process.h"

using namespace FlowTest;
using namespace SlotFolder;

namespace {

std::string Parent() {
    return PathConstant::GetArchiveParentFolderPath();
}

// The entries beside the slots whose names hold `part`.
std::vector<std::string> Beside(const std::string& part) {
    std::vector<std::string> names = Files::List(Parent());
    std::erase_if(names, [&part](const std::string& name) { return name.find(part) == std::string::npos; });
    return names;
}

std::int64_t MoneyIn(const std::string& folder) {
    return StateJson::ReadPerson(Files::Read(folder + "/" + personFile).value_or("{}")).Money;
}

// 墨小白 with 5000 in slot 1, saved and quit.
void SaveAGame() {
    Files::Remove(Parent());
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 5000});
        SaveAndQuit();
    }));
}

// The game of slot 1 continued, with 777 now.
void ContinueWith777() {
    Setups::Launch();
    StartNew::S->GoaheadGame();
    Player::Step();
    Main::SetMoney(777);
}

}  // namespace

// On a file system that cannot exchange two folders a save steps the slot aside while the new set moves in. Killed at
// each step, and whatever else befell the files then, the next start finds a whole game in the slot, and says so when
// it had to put one there; what stood aside is gone, or kept under a name of its own.
TEST(Saves, ASaveKilledWhileItStepsASlotAsideLosesNoGame) {
    const std::string staging = Parent() + "/staging";
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const std::string saved = "上次保存到一半时游戏被关闭了，这次保存的游戏已经放好。";
    const std::string putBack = "第1个存档上次保存到一半时游戏被关闭了，已找回保存前的游戏。";
    struct Case {
        const char* when;
        int slot;            // Saved into.
        const char* folder;  // Where the kill comes: "" at the slot's folder, ".old" at the one stepped aside.
        int call;            // At this changing operation on it.
        std::function<void()> then;
        std::int64_t money;  // In the slot at the next start; 0 where it holds no whole game.
        std::string told;
    };
    const std::vector<Case> cases{
        {"before the slot steps aside", 0, ".old", 1, {}, 5000, ""},
        {"between the two steps", 0, "", 2, {}, 777, "第1个存档" + saved},
        {"between the two steps of a first save into a slot", 1, "", 2, {}, 777, "第2个存档" + saved},
        {"between the two steps, the staged set lost", 0, "", 2, [&] { Files::Remove(staging); }, 5000, putBack},
        {"between the two steps, the staged set cut", 0, "", 2,
         [&] { Files::Write(staging + "/" + personFile, "{\"Na"); }, 5000, putBack},
        // As an earlier version's start left it: the staged set is not taken for a folder that is there.
        {"between the two steps, the slot folder made again", 0, "", 2, [&] { Files::MakeFolder(slot); }, 5000,
         putBack},
        {"before the slot stepped aside is cleared", 0, ".old", 2, {}, 777, ""},
        // The new game is whole, but something damaged it since: the one aside is kept, never deleted.
        {"before the slot stepped aside is cleared, the new game damaged", 0, ".old", 2,
         [&] { Files::Write(slot + "/" + houseFile, "{\"Ho"); }, 0,
         "第1个存档上次保存到一半时游戏被关闭了，保存前的游戏已另存为：\nNewArchives/archives_0.replaced-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SaveAGame();
        const std::string target = PathConstant::GetArchiveSavePath(c.slot) + c.folder;
        ASSERT_TRUE(EndsInAKill([&] {
            ContinueWith777();
            Files::PretendExchangeUnsupported(true);
            KillWhen([&target, calls = 0, &c](const std::string& path) mutable {
                return path == target && ++calls == c.call;
            });
            ArchiveMgr::S->SaveArchive(c.slot, "测试", false);
        }));
        if (c.then) c.then();
        EXPECT_TRUE(Process::RunApart([&] {
            Setups::Launch();
            if (c.told.empty()) {
                Player::ExpectAbsent("保存到一半");
            } else {
                Player::Expect(c.told);
            }
            EXPECT_EQ(Beside(".old"), std::vector<std::string>{});
            EXPECT_FALSE(Files::Exists(staging));
            if (c.money == 0) {
                const std::vector<std::string> kept = Beside(".replaced-");
                ASSERT_EQ(kept.size(), 1U);
                EXPECT_EQ(MoneyIn(Parent() + "/" + kept[0]), 5000);
                return;
            }
            EXPECT_EQ(Beside(".replaced-"), std::vector<std::string>{});
            ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[c.slot]);
            EXPECT_EQ(ArchiveMgr::S->archiveMsgs[c.slot]->roleMoney, c.money);
            CloseDialogs();
            StartNew::S->EnterArchive(c.slot);
            Player::Step();
            EXPECT_TRUE(RoleDataModel::Instance().InitOk);
            EXPECT_EQ(Main::Money(), c.money);
        }));
    }
}

// A restore copies what the slot held aside before it replaces it. Killed during that copy it leaves no copy at all,
// or a whole one, and the slot as it was.
TEST(Backup, ARestoreKilledWhileItCopiesTheSlotAsideLeavesNoPartialCopy) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 5000});
        ArchiveMgr::S->SaveRestoredArchive();
        Main::SetMoney(777);
        SaveAndQuit();
    }));
    const Contents disk = Tree(Parent());
    const Contents slot = Tree(PathConstant::GetArchiveSavePath(0));
    struct Case {
        const char* when;
        std::function<bool(const std::string& path)> at;
        int call;
        bool kept;  // A whole copy stays.
    };
    const auto unfinished = [](const std::string& path) {
        return path.find(".replaced-") != std::string::npos && path.find(".part/") != std::string::npos;
    };
    const std::vector<Case> cases{
        {"at its first file", unfinished, 1, false},
        {"half way", unfinished, 6, false},
        {"as it takes its name",
         [](const std::string& path) {
             return path.find(".replaced-") != std::string::npos && !path.ends_with(".part");
         },
         1, false},
        {"once it is whole", [](const std::string& path) { return path.ends_with("/staging"); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Files::Remove(Parent());
        for (const auto& [path, bytes] : disk) ASSERT_TRUE(Files::Write(Parent() + "/" + path, bytes));
        ASSERT_TRUE(EndsInAKill([&c] {
            Setups::Launch();
            KillWhen([&c, calls = 0](const std::string& path) mutable { return c.at(path) && ++calls == c.call; });
            ArchiveMgr::S->RestoreArchive(1);
        }));
        EXPECT_TRUE(Process::RunApart([&] {
            Setups::Launch();
            Contents after = Tree(Parent());
            const std::vector<std::string> kept = Beside(".replaced-");
            ASSERT_EQ(kept.size(), c.kept ? 1U : 0U);
            if (c.kept) {
                EXPECT_EQ(Tree(Parent() + "/" + kept[0]), slot);
                std::erase_if(after, [&kept](const auto& file) { return file.first.starts_with(kept[0] + "/"); });
            }
            EXPECT_EQ(after, disk);
        }));
    }
}

// What a failed save or a kill left unfinished is cleared at the next start, and nothing that is the player's.
TEST(Saves, WhatASaveLeftUnfinishedIsClearedAtTheNextStart) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        ArchiveMgr::S->SaveRestoredArchive();
        SaveAndQuit();
    }));
    // Kept for the player, if under names alike.
    for (const char* kept : {"archives_0.replaced-1772416800/JsonPerson.json", "PublicData.damaged-1772416800",
                             "before-download-1772416800/PublicData", "archives_0-FinshLits.json.damaged-1"}) {
        ASSERT_TRUE(Files::Write(Parent() + "/" + kept, "{}"));
    }
    const Contents disk = Tree(Parent());
    for (const char* left :
         {"staging/JsonPerson.json", "PublicData.part", "archives_0/JsonPerson.json.part",
          "restoredArchives/RoleDataModel.part", "archives_0.replaced-1772416801.part/HouseFile.json",
          "before-download-1772416801.part/archives_5/JsonPerson.json", "download.journal.part",
          "archives_3.deleted/JsonPerson.json"}) {
        ASSERT_TRUE(Files::Write(Parent() + "/" + left, "{\"Na"));
    }
    EXPECT_TRUE(Process::RunApart([&disk] {
        Setups::Launch();
        EXPECT_EQ(Tree(Parent()), disk);
        Player::ExpectAbsent("警告");
        StartNew::S->GoaheadGame();
        Player::Step();
        EXPECT_TRUE(RoleDataModel::Instance().InitOk);
    }));
}

// A save into a slot that a kill left stepped aside, where no start has put it right yet, puts it right first and then
// goes in, on a file system that cannot exchange.
TEST(Saves, ASaveIntoASlotLeftSteppedAsideGoesIn) {
    Setups::StartRole({.money = 5000});
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    for (const bool folderThere : {false, true}) {
        SCOPED_TRACE(folderThere ? "an empty slot folder" : "no slot folder");
        ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
        ASSERT_TRUE(Files::Rename(slot, slot + ".old"));
        ASSERT_TRUE(!folderThere || Files::MakeFolder(slot));
        Main::SetMoney(777);
        Files::PretendExchangeUnsupported(true);
        EXPECT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
        Files::PretendExchangeUnsupported(false);
        EXPECT_EQ(Beside(".old"), std::vector<std::string>{});
        EXPECT_EQ(MoneyIn(slot), 777);
        Main::SetMoney(5000);
    }
}
