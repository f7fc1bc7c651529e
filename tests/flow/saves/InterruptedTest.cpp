#include <set>

#include "../FlowTest.h"
#include "engine/core/WallClock.h"
#include "flow/saves/StateJson.h"
#include "playtest/Process.h"
#include "shell/util/Utf8.h"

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

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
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

// The backup of a game with 5000, then the game saved in slot 1 an hour later with 777: the backup is older than the
// slot's game, which a save cut short would put back.
void SaveABackupAndALaterGame() {
    Files::Remove(Parent());
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 5000});
        ArchiveMgr::S->SaveRestoredArchive();
        engine::WallClock::Advance(3600);
        Main::SetMoney(777);
        SaveAndQuit();
    }));
}

// The game of slot 1 continued an hour later, with 777 now.
void ContinueWith777() {
    engine::WallClock::Advance(3600);
    Setups::Launch();
    StartNew::S->GoaheadGame();
    Player::Step();
    Main::SetMoney(777);
}

// The next two starts tell `told`, in this order in one notice, until the player closes it; none tells it after.
void ExpectToldUntilClosed(const std::vector<std::string>& told) {
    if (told.empty()) return;
    EXPECT_TRUE(Process::RunApart([&told] {
        Setups::Launch();
        Player::Expect(Utf8::Join(told, "\n"));
        Player::Tap("btn_ok");
    }));
    EXPECT_TRUE(Process::RunApart([&told] {
        Setups::Launch();
        for (const std::string& line : told) Player::ExpectAbsent(line);
    }));
}

}  // namespace

// Every copy of a game beside the slots that a start kept, by the money it holds.
std::vector<std::int64_t> KeptMoney() {
    std::vector<std::int64_t> money;
    for (const std::string& name : Beside(".replaced-")) money.push_back(MoneyIn(Parent() + "/" + name));
    std::ranges::sort(money);
    return money;
}

// On a file system that cannot exchange two folders a save steps the slot aside while the new set moves in. Killed at
// each step, and whatever else befell the files then, the next start finds a whole game in the slot, the newest one
// there was, and says so when it had to put one there; every other game is kept under a name of its own and told
// until the player closes the notice, and only a set cut short or one that holds no game is gone.
TEST(Saves, ASaveKilledWhileItStepsASlotAsideLosesNoGame) {
    const std::string staging = Parent() + "/staging";
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const std::string saved = "上次保存到一半时游戏被关闭了，这次保存的游戏已经放好。";
    const std::string putBack = "第1个存档上次保存到一半时游戏被关闭了，已找回保存前的游戏。";
    const std::string keptOld = "另一份游戏（墨小白，1年1月1日）已另存为：\nNewArchives/archives_0.replaced-";
    struct Case {
        const char* when;
        int slot;            // Saved into.
        const char* folder;  // Where the kill comes: "" at the slot's folder, ".old" at the one stepped aside.
        int call;            // At this changing operation on it.
        std::function<void()> then;
        std::int64_t money;              // In the slot at the next start.
        std::vector<std::int64_t> kept;  // In the copies kept beside the slots.
        std::vector<std::string> told;   // In this order, in one notice.
    };
    const std::vector<Case> cases{
        {"before the slot steps aside", 0, ".old", 1, {}, 5000, {}, {}},
        {"between the two steps", 0, "", 2, {}, 777, {5000}, {"第1个存档" + saved, keptOld}},
        // The slot held no game, so nothing aside is worth keeping.
        {"between the two steps of a first save into a slot", 1, "", 2, {}, 777, {}, {"第2个存档" + saved}},
        // The staged set is the second slot's: the first, stepped aside long before and made again as the previous
        // version does, takes back its own game and not the other slot's.
        {"between the two steps of a first save into a slot, another slot stepped aside and made again",
         1,
         "",
         2,
         [&] {
             Files::Rename(slot, slot + ".old");
             Files::MakeFolder(slot);
         },
         777,
         {},
         {putBack, "第2个存档" + saved}},
        {"between the two steps, the staged set lost", 0, "", 2, [&] { Files::Remove(staging); }, 5000, {}, {putBack}},
        {"between the two steps, the staged set cut",
         0,
         "",
         2,
         [&] { Files::Write(staging + "/" + personFile, "{\"Na"); },
         5000,
         {},
         {putBack}},
        // As the previous version's start leaves it: an empty slot folder, beside the one aside and the staged set.
        {"between the two steps, the slot folder made again",
         0,
         "",
         2,
         [&] { Files::MakeFolder(slot); },
         777,
         {5000},
         {"第1个存档" + saved, keptOld}},
        {"before the slot stepped aside is cleared",
         0,
         ".old",
         2,
         {},
         777,
         {5000},
         {"第1个存档旁边留有另一份游戏，第1个存档保持原样。", keptOld}},
        // The new game is no longer whole: the one aside, which is, goes back, and the new one is kept.
        {"before the slot stepped aside is cleared, the new game damaged",
         0,
         ".old",
         2,
         [&] { Files::Write(slot + "/" + houseFile, "{\"Ho"); },
         5000,
         {777},
         {"第1个存档旁边留有另一份游戏，第1个存档已换成其中保存得最晚的完整游戏：墨小白，1年1月1日。",
          "另一份游戏（墨小白，1年1月1日）已另存为："}},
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
            if (c.told.empty()) Player::ExpectAbsent("另存为");
            if (c.told.empty()) Player::ExpectAbsent("保存到一半");
            if (c.told.empty()) Player::ExpectAbsent("旁边留有");
            if (!c.told.empty()) Player::Expect(Utf8::Join(c.told, "\n"));
            EXPECT_EQ(Beside(".old"), std::vector<std::string>{});
            EXPECT_FALSE(Files::Exists(staging));
            EXPECT_EQ(KeptMoney(), c.kept);
            ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[c.slot]);
            EXPECT_EQ(ArchiveMgr::S->archiveMsgs[c.slot]->roleMoney, c.money);
            CloseDialogs();
            StartNew::S->EnterArchive(c.slot);
            Player::Step();
            EXPECT_TRUE(RoleDataModel::Instance().InitOk);
            EXPECT_EQ(Main::Money(), c.money);
        }));
        ExpectToldUntilClosed(c.told);
    }
}

// A kill as a save or a restore clears the set it replaced (the slot stepped aside, or with the folders exchanged the
// staged set that took the old game) cuts that removal short after any of its files, in whatever order the file system
// lists them, so any set of them may be left. The next start says nothing untrue of what is left. Beside the slot after
// a save, files without their summary are no game: they go where the slot holds each of them the same, and are
// otherwise kept and told as an incomplete copy; with its summary the old game is kept and told as another game. After
// a restore, which has kept the whole of the slot's game already, what is left goes, and the restore is told. A staged
// set is cleared without a word, since the new game is whole in the slot. Each notice waits until the player closes it.
TEST(Saves, AClearingCutShortIsToldForWhatItLeft) {
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const std::string staging = Parent() + "/staging";
    const std::string stays = "第1个存档保持原样。";
    const struct {
        const char* what;
        bool exchange;
        bool restore;
    } ways[] = {
        {"a save, the slot stepped aside", false, false},
        {"a save, the folders exchanged", true, false},
        {"a restore, the slot stepped aside", false, true},
        {"a restore, the folders exchanged", true, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const std::string replaced = way.exchange ? staging : slot + ".old";
        // The game that goes in, by its money: the backup holds 5000 and the slot 777, or the save 777 over 5000.
        const std::int64_t arriving = way.restore ? 5000 : 777;
        if (way.restore) {
            SaveABackupAndALaterGame();
        } else {
            SaveAGame();
        }
        ASSERT_TRUE(EndsInAKill([&] {
            Files::PretendExchangeUnsupported(!way.exchange);
            // Stepped aside, the old game is removed by the second change there; exchanged, once the new one is in.
            const auto gate = [&, calls = 0](const std::string& path) mutable {
                return path == replaced && (way.exchange ? MoneyIn(slot) == arriving : ++calls == 2);
            };
            if (way.restore) {
                Setups::Launch();
                KillWhen(gate);
                ArchiveMgr::S->RestoreArchive(1);
                Player::Wait(4);
            } else {
                ContinueWith777();
                KillWhen(gate);
                ArchiveMgr::S->SaveArchive(0, "测试", false);
            }
        }));
        const Contents disk = Tree(Parent());
        const Contents old = Tree(replaced);
        ASSERT_TRUE(old.contains(summaryFile));
        std::vector<std::string> names;
        for (const auto& file : old) names.push_back(file.first);
        std::set<std::string> toldUntilClosed;
        // Bit i of `removed` stands for the ith name.
        for (unsigned removed = 0; removed < 1U << names.size(); ++removed) {
            SCOPED_TRACE(fmt::format("removed {:0{}b}", removed, names.size()));
            Files::Remove(Parent());
            for (const auto& [path, bytes] : disk) ASSERT_TRUE(Files::Write(Parent() + "/" + path, bytes));
            for (size_t i = 0; i < names.size(); ++i) {
                if ((removed >> i & 1U) != 0) {
                    ASSERT_TRUE(Files::Remove(replaced + "/" + names[i]));
                }
            }
            const std::vector<std::string> keptBefore = Beside(".replaced-");
            const Contents left = Tree(replaced);
            const bool summaryLeft = left.contains(summaryFile);
            const bool slotHoldsAll = std::ranges::all_of(
                left, [&slot](const auto& file) { return Files::Read(slot + "/" + file.first) == file.second; });
            const bool kept = !way.exchange && !way.restore && !left.empty() && (summaryLeft || !slotHoldsAll);
            // What the start tells, by the names of the copies kept.
            const auto told = [&]() -> std::vector<std::string> {
                const std::vector<std::string> copies = Beside(".replaced-");
                if (copies.size() != 1) return {};
                const std::string at = "已另存为：\nNewArchives/" + copies.front();
                if (way.restore) return {"第1个存档已恢复为备用存档：\n墨小白，1年1月1日\n原来的第1个存档" + at};
                if (summaryLeft)
                    return {"第1个存档旁边留有另一份游戏，" + stays, "另一份游戏（墨小白，1年1月1日）" + at};
                return {"第1个存档旁边留有一份不完整的游戏，" + stays, "不完整的那份游戏" + at};
            };
            EXPECT_TRUE(Process::RunApart([&] {
                Setups::Launch();
                EXPECT_FALSE(Files::Exists(replaced));
                ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
                EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleMoney, arriving);
                const std::vector<std::string> copies = Beside(".replaced-");
                // A restore's own copy, kept before, and nothing more.
                ASSERT_EQ(copies.size(), kept || way.restore ? 1U : 0U);
                EXPECT_EQ(Occurrences(Player::Dump(), "已另存为"), static_cast<int>(copies.size()));
                Player::ExpectAbsent("保存到一半");
                if (way.restore) {
                    EXPECT_EQ(copies, keptBefore);
                    EXPECT_EQ(MoneyIn(Parent() + "/" + copies.front()), 777);
                } else if (kept) {
                    // Byte for byte what the removal left.
                    EXPECT_EQ(Tree(Parent() + "/" + copies.front()), left);
                }
                if (!kept) Player::ExpectAbsent("旁边留有");
                if (!copies.empty()) Player::Expect(Utf8::Join(told(), "\n"));
            }));
            // Told again at the next start, and then no more, once for each way it is told.
            if (!told().empty() && toldUntilClosed.insert(told().front()).second) ExpectToldUntilClosed(told());
        }
        EXPECT_EQ(toldUntilClosed.size(), way.restore ? 1U : way.exchange ? 0U : 2U);
    }
}

// A folder aside beside a whole slot, whatever it holds, is never deleted while it is the only copy of its game: of the
// two, the newest whole game is the slot and the other is kept and told. Only a copy equal to the slot, or one that
// holds no game, goes without a word.
TEST(Saves, AGameBesideAWholeSlotIsKeptWhateverItHolds) {
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const std::string aside = slot + ".old";
    const std::string kept = "已另存为：\nNewArchives/archives_0.replaced-";
    const std::string stays = "第1个存档旁边留有另一份游戏，第1个存档保持原样。";
    // Another writer's game, saved in slot 2 an hour before or after 墨小白's and moved beside slot 1.
    const auto anotherWriter = [&](double hours) {
        return [&aside, hours] {
            ASSERT_TRUE(Process::RunApart([hours] {
                engine::WallClock::Advance(hours * 3600);
                Setups::StartRole({.money = 300, .name = "另一位", .slot = 1});
                SaveAndQuit();
            }));
            ASSERT_TRUE(Files::Rename(PathConstant::GetArchiveSavePath(1), aside));
        };
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::int64_t money;  // In the slot at the next start.
        std::vector<std::int64_t> kept;
        std::vector<std::string> told;  // Nothing is told where empty.
    };
    const std::vector<Case> cases{
        {"another writer's game saved before",
         anotherWriter(-1),
         5000,
         {300},
         {stays, "另一份游戏（另一位，1年1月1日）" + kept}},
        {"another writer's game saved after",
         anotherWriter(1),
         300,
         {5000},
         {"第1个存档旁边留有另一份游戏，第1个存档已换成其中保存得最晚的完整游戏：另一位，1年1月1日。",
          "另一份游戏（墨小白，1年1月1日）" + kept}},
        {"a damaged copy of the same game",
         [&] {
             ASSERT_TRUE(Files::Copy(slot + "/" + summaryFile, aside + "/" + summaryFile));
             ASSERT_TRUE(Files::Copy(slot + "/" + personFile, aside + "/" + personFile));
             ASSERT_TRUE(Files::Write(aside + "/" + houseFile, "{\"Ho"));
         },
         5000,
         {5000},
         {stays, "另一份游戏（墨小白，1年1月1日）" + kept}},
        // Without their summary, files are no game of their own.
        {"files of a game, one of them not the slot's",
         [&] {
             ASSERT_TRUE(Files::Copy(slot + "/" + personFile, aside + "/" + personFile));
             ASSERT_TRUE(Files::Write(aside + "/" + houseFile, "{\"Ho"));
         },
         5000,
         {5000},
         {"第1个存档旁边留有一份不完整的游戏，第1个存档保持原样。", "不完整的那份游戏" + kept}},
        {"files of a game, each the slot's",
         [&] {
             ASSERT_TRUE(Files::Copy(slot + "/" + personFile, aside + "/" + personFile));
             ASSERT_TRUE(Files::Copy(slot + "/" + houseFile, aside + "/" + houseFile));
         },
         5000,
         {},
         {}},
        {"an equal copy",
         [&] {
             for (const auto& [name, bytes] : Tree(slot)) ASSERT_TRUE(Files::Write(aside + "/" + name, bytes));
         },
         5000,
         {},
         {}},
        {"only a record",
         [&] { ASSERT_TRUE(Files::Copy(slot + "/" + recordFile, aside + "/" + recordFile)); },
         5000,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveAGame();
        c.make();
        EXPECT_TRUE(Process::RunApart([&] {
            Setups::Launch();
            if (c.told.empty()) Player::ExpectAbsent("另一份游戏");
            for (const std::string& told : c.told) Player::Expect(told);
            EXPECT_FALSE(Files::Exists(aside));
            EXPECT_EQ(KeptMoney(), c.kept);
            ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
            EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleMoney, c.money);
            EXPECT_FALSE(ArchiveMgr::S->damaged[0]);
        }));
    }
}

// The notices a start still owes are kept in a file of the game's own, which is read within bounds: one that is not
// what the game wrote tells nothing of itself, yet the start's own notice is still shown and kept until closed.
TEST(Saves, ANoticesFileThatIsNotTheGamesTellsNothingAndStopsNoNotice) {
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const std::string notices = Parent() + "/notices.untold";
    for (const std::string& bytes : {std::string("[\"旧的提示"), std::string("[1,2]"),
                                     std::string("{\"a\":\"旧的提示\"}"), "[\"" + std::string(2 << 20, 'x') + "\"]",
                                     // A copy's name is one name beside the slots, never a path.
                                     std::string(R"([{"text":"旧的提示","kept":"."}])")}) {
        SCOPED_TRACE(bytes.substr(0, 16));
        SaveAGame();
        ASSERT_TRUE(Files::Write(slot + ".old/" + personFile, "{\"Na"));
        ASSERT_TRUE(Files::Write(notices, bytes));
        EXPECT_TRUE(Process::RunApart([&] {
            Setups::Launch();
            Player::Expect("第1个存档旁边留有一份不完整的游戏，第1个存档保持原样。");
            Player::ExpectAbsent("旧的提示");
            Player::ExpectAbsent("xxxx");
            Player::Tap("btn_ok");
            EXPECT_FALSE(Files::Exists(notices));
        }));
    }
}

// A copy that a start keeps beside the slots is told by the name it was given, which is written down before it moves
// there: where it never got there, its notice tells nothing, even once another copy takes that name.
TEST(Saves, ACopyThatNeverReachedItsNameIsNotTold) {
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const std::string notices = Parent() + "/notices.untold";
    SaveAGame();
    ASSERT_TRUE(Files::Write(slot + ".old/" + personFile, "{\"Na"));
    // The disk refuses the copy its new name: the notice was written down, the copy stays where it was.
    EXPECT_TRUE(Process::RunApart([&] {
        Files::SetGate([](const std::string& path) { return path.find(".replaced-") == std::string::npos; });
        Setups::Launch();
        Player::Expect("整理archives_0失败");
        Player::ExpectAbsent("已另存为");
        EXPECT_TRUE(Files::Exists(slot + ".old"));
    }));
    EXPECT_TRUE(Process::RunApart([&] {
        engine::WallClock::Advance(60);
        Setups::Launch();
        const std::vector<std::string> kept = Beside(".replaced-");
        ASSERT_EQ(kept.size(), 1U);
        Player::Expect("不完整的那份游戏已另存为：\nNewArchives/" + kept.front());
        EXPECT_EQ(Occurrences(Player::Dump(), "已另存为"), 1);
    }));
    // As a start killed before the move leaves it; later a copy of something else takes that name.
    SaveAGame();
    const std::string name = "archives_0.replaced-100";
    ASSERT_TRUE(Files::Write(notices, R"([{"text":"另一份游戏（墨小黑，1年1月1日）已另存为：archives_0.replaced-100",)"
                                      R"("kept":"archives_0.replaced-100"}])"));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_TRUE(Process::RunApart([] {
            Setups::Launch();
            Player::ExpectAbsent("墨小黑");
        }));
        for (const auto& [file, bytes] : Tree(slot))
            ASSERT_TRUE(Files::Write(Parent() + "/" + name + "/" + file, bytes));
    }
}

// A start that puts a slot right is itself safe against a kill at any of its steps: from what the previous version's
// start leaves of a save cut short between its steps (an empty slot folder beside the one aside and the staged set),
// and from a whole slot beside the game it replaced, the next start still finds the newer game in the slot and keeps
// the older one, once, and tells it: the copy's line is written down before the rename that moves it.
TEST(Saves, PuttingASlotRightLosesNoGameWhereverAKillCutsItShort) {
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    const struct {
        const char* left;
        std::string folder;  // Where the save was killed, at its second changing operation there.
    } cases[] = {
        {"by the previous version's start", slot},
        {"beside a whole slot", slot + ".old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        SaveAGame();
        ASSERT_TRUE(EndsInAKill([&] {
            ContinueWith777();
            Files::PretendExchangeUnsupported(true);
            KillWhen([&c, calls = 0](const std::string& path) mutable { return path == c.folder && ++calls == 2; });
            ArchiveMgr::S->SaveArchive(0, "测试", false);
        }));
        ASSERT_TRUE(Files::MakeFolder(slot));
        const Contents disk = Tree(Parent());
        int kills = 0;
        for (int call = 1;; ++call) {
            SCOPED_TRACE(call);
            Files::Remove(Parent());
            for (const auto& [path, bytes] : disk) ASSERT_TRUE(Files::Write(Parent() + "/" + path, bytes));
            ASSERT_TRUE(Files::MakeFolder(slot));
            const bool killed = EndsInAKill([call] {
                KillWhen([call, calls = 0](const std::string& path) mutable {
                    return path.starts_with(Parent() + "/") && ++calls == call;
                });
                Setups::Launch();
            });
            EXPECT_TRUE(Process::RunApart([] {
                // A minute later, so that a copy kept now would not take the name planned by the start that was
                // killed.
                engine::WallClock::Advance(60);
                Setups::Launch();
                EXPECT_EQ(Beside(".old"), std::vector<std::string>{});
                EXPECT_FALSE(Files::Exists(Parent() + "/staging"));
                EXPECT_EQ(KeptMoney(), std::vector<std::int64_t>{5000});
                ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
                EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleMoney, 777);
                // The copy kept is told by the name it has, whichever start kept it, and no other name is told.
                const std::vector<std::string> kept = Beside(".replaced-");
                ASSERT_EQ(kept.size(), 1U);
                Player::Expect("另一份游戏（墨小白，1年1月1日）已另存为：\nNewArchives/" + kept.front());
                EXPECT_EQ(Occurrences(Player::Dump(), "已另存为"), 1);
            }));
            if (!killed || HasFailure()) break;
            ++kills;
        }
        EXPECT_GE(kills, 3);
    }
}

// A restore copies what the slot held aside before it replaces it. Killed during that copy it leaves no copy at all,
// and the slot as it was; killed once the copy is whole, the next start tells that the restore did not happen, and
// removes the copy, which the slot holds the same.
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
        const char* told;  // At the next start; nothing where none.
    };
    const auto unfinished = [](const std::string& path) {
        return path.find(".replaced-") != std::string::npos && path.find(".part/") != std::string::npos;
    };
    const std::vector<Case> cases{
        {"at its first file", unfinished, 1, nullptr},
        {"half way", unfinished, 6, nullptr},
        {"as it takes its name",
         [](const std::string& path) {
             return path.find(".replaced-") != std::string::npos && !path.ends_with(".part");
         },
         1, nullptr},
        {"once it is whole", [](const std::string& path) { return path.ends_with("/staging"); }, 1,
         "第1个存档上次恢复备用存档时游戏被关闭了，没有恢复，第1个存档保持原样。"},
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
            EXPECT_EQ(Beside(".replaced-"), std::vector<std::string>{});
            if (c.told) {
                Player::Expect(c.told);
                // The notice waits there until it is closed.
                EXPECT_EQ(after.erase("notices.untold"), 1U);
            } else {
                Player::ExpectAbsent("上次恢复");
            }
            EXPECT_EQ(after, disk);
            EXPECT_EQ(Tree(PathConstant::GetArchiveSavePath(0)), slot);
        }));
    }
}

// A restore killed at any step once it has written down what it is about to do, with the folders exchanged or the slot
// stepped aside, or once it is done but before the player closed its notice, is told as a restore at the next start and
// until the player closes it: either the backup is in the slot and the slot's game is kept and named, or the slot is as
// it was and its copy is gone. Nothing of it is taken for a save cut short.
TEST(Backup, ARestoreKilledAtAnyStepIsToldAsARestoreUntilClosed) {
    const std::string journal = Parent() + "/restore.journal";
    const std::string undone = "第1个存档上次恢复备用存档时游戏被关闭了，没有恢复，第1个存档保持原样。";
    SaveABackupAndALaterGame();
    const Contents disk = Tree(Parent());
    const std::string slot = PathConstant::GetArchiveSavePath(0);
    // With the backup in, the slot's own game is kept, and that copy is named; else no copy is left.
    const auto told = [&slot, &undone] {
        const std::vector<std::string> kept = Beside(".replaced-");
        if (MoneyIn(slot) != 5000) {
            EXPECT_EQ(MoneyIn(slot), 777);
            EXPECT_EQ(kept, std::vector<std::string>{});
            return undone;
        }
        EXPECT_EQ(kept.size(), 1U);
        if (kept.empty()) return std::string("a kept copy");
        EXPECT_EQ(MoneyIn(Parent() + "/" + kept.front()), 777);
        return "第1个存档已恢复为备用存档：\n墨小白，1年1月1日\n原来的第1个存档已另存为：\nNewArchives/" + kept.front();
    };
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "with the folders exchanged" : "with the slot stepped aside");
        int restored = 0;
        int unchanged = 0;
        for (int call = 1;; ++call) {
            SCOPED_TRACE(call);
            Files::Remove(Parent());
            for (const auto& [path, bytes] : disk) ASSERT_TRUE(Files::Write(Parent() + "/" + path, bytes));
            const bool killed = EndsInAKill([&] {
                Files::PretendExchangeUnsupported(!exchange);
                Setups::Launch();
                KillWhen([&, calls = 0](const std::string& path) mutable {
                    return path.starts_with(Parent() + "/") && Files::Exists(journal) && ++calls == call;
                });
                ArchiveMgr::S->RestoreArchive(1);
                // Its notice is up, and the game ends as the system ends it, unclosed.
                Player::Wait(4);
                Player::Expect("第1个存档恢复成功");
            });
            // Once the slot's game has left its place, the restore is finished, as the player chose.
            const bool begun = Files::Exists(slot + ".old") || MoneyIn(slot) == 5000;
            EXPECT_TRUE(Process::RunApart([&] {
                engine::WallClock::Advance(60);
                Setups::Launch();
                Player::Expect(told());
                Player::ExpectAbsent("保存到一半");
                EXPECT_EQ(Beside(".old"), std::vector<std::string>{});
                EXPECT_FALSE(Files::Exists(Parent() + "/staging"));
                EXPECT_FALSE(Files::Exists(journal));
                ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
                EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleMoney, MoneyIn(slot));
                CloseDialogs();
                StartNew::S->EnterArchive(0);
                Player::Step();
                EXPECT_TRUE(RoleDataModel::Instance().InitOk);
            }));
            EXPECT_EQ(MoneyIn(slot) == 5000, begun);
            // Once for each outcome, the next starts tell it again until the player closes it.
            int& outcome = MoneyIn(slot) == 5000 ? restored : unchanged;
            if (++outcome == 1) ExpectToldUntilClosed({told()});
            if (!killed || HasFailure()) break;
        }
        EXPECT_GE(restored, 2);
        EXPECT_GE(unchanged, 2);
    }
    // Closed where it is first shown, the restore's notice is not told again.
    Files::Remove(Parent());
    for (const auto& [path, bytes] : disk) ASSERT_TRUE(Files::Write(Parent() + "/" + path, bytes));
    EXPECT_TRUE(Process::RunApart([] {
        Setups::Launch();
        ArchiveMgr::S->RestoreArchive(1);
        Player::Until("第1个存档恢复成功");
        Player::Tap("btn_ok");
    }));
    EXPECT_TRUE(Process::RunApart([] {
        Setups::Launch();
        Player::ExpectAbsent("已恢复为备用存档");
    }));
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

// A save into a slot that a kill left stepped aside, where no start has put it right yet, keeps what stands aside and
// then goes in, on a file system that cannot exchange.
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
        EXPECT_EQ(KeptMoney(), std::vector<std::int64_t>{5000});
        for (const std::string& name : Beside(".replaced-")) Files::Remove(Parent() + "/" + name);
        Main::SetMoney(5000);
    }
}
