#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "../FlowTest.h"
#include "flow/saves/AccountFile.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "home/state/HouseManage.h"
#include "playtest/Process.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/util/CGameTime.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace FlowTest;
using namespace SlotFolder;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// Saves and quits by taps in one launch, and expects the same game in the next.
void ExpectToSurviveARestart(void (*play)(), const std::string& shown) {
    EXPECT_TRUE(Process::RunApart([play] {
        play();
        Player::Wait(0.1F);
        Player::Key("escape");
        Player::Tap("保存并退出");
        Player::Expect("继续游戏");
        EXPECT_TRUE(OnTitle()) << "the quit let go of the game";
    }));
    const Contents saved = SlotFiles(0);
    RoleData::RoleInfo record;
    ASSERT_TRUE(record.ParseFromString(saved.at(recordFile)));

    Setups::Launch();
    StartNew::S->GoaheadGame();
    for (const auto& [name, text] : SavedGame::Capture().ToFiles()) EXPECT_EQ(text, saved.at(name));
    EXPECT_EQ(Record().bookdata().SerializeAsString(), record.bookdata().SerializeAsString());
    EXPECT_EQ(Record().itemmodel().SerializeAsString(), record.itemmodel().SerializeAsString());
    Player::Step();
    Player::Expect(shown);
    Setups::PassHours(24);
}

void Edit(const char* file, const std::function<void(json&)>& change) {
    json content = json::parse(ReadFile(SlotFile(0, file)));
    change(content);
    Files::Write(SlotFile(0, file), content.dump());
}

void ReloadTitle() {
    RoleDataModel::Clear();
    Scene::Load(Scene::Name());
    Player::Wait(0.1F);
}

}  // namespace

TEST(Saves, AGameWithoutABookSurvivesARestart) {
    ExpectToSurviveARestart(
        [] {
            Setups::StartRole({.gender = 1, .money = 4321});
            Setups::PassHours(29);
        },
        "4321");
    EXPECT_THAT(SlotFiles(0)[personFile], HasSubstr(R"({"Name":"\u58A8\u5C0F\u767D","Sex":0,)"));
}

TEST(Saves, ADraftSurvivesARestart) {
    ExpectToSurviveARestart(
        [] {
            Setups::StartDraft();
            TheCreating::S->PPS = 4;
        },
        "50%");
}

TEST(Saves, AChapterInProgressSurvivesARestart) {
    ExpectToSurviveARestart(
        [] {
            TheUpdateingBookItem& book = Setups::StartSerial();
            Setups::WriteChapters(3);
            Setups::DismissNotices();
            book.NowZiShu = 700;
        },
        "作品");
    EXPECT_TRUE(TheUpdatingBook::Running());
}

TEST(Saves, ASaveStoppedAtAnyFileOperationLeavesTheOldOne) {
    Setups::StartDraft();
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
    const Contents old = SlotFiles(0);
    TheCreating::Drafting = false;  // Given up, which also clears the plan.
    Record().mutable_bookdata()->clear_gousidata();
    Main::SetMoney(77);
    // A save takes a few dozen file operations: one that never succeeds fails here rather than loops for ever.
    constexpr int mostOperations = 200;
    for (int allowed = 0;; ++allowed) {
        ASSERT_LT(allowed, mostOperations) << "the save never succeeded";
        Files::SetGate([left = allowed](const std::string&) mutable { return left-- > 0; });
        const bool saved = ArchiveMgr::S->SaveArchive(0, "测试后", false);
        Files::SetGate({});
        if (saved) break;
        ASSERT_EQ(SlotFiles(0), old) << allowed;
        EXPECT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
        Player::Until("测试后手动存档失败，原因：");
        CloseDialogs();
    }
    const SavedGame game = SavedGame::Parse(SlotFiles(0)).value();
    EXPECT_EQ(game.person.Money, 77);
    EXPECT_FALSE(game.draft);

    Files::SetGate([](const std::string&) { return false; });
    SaveAndQuit();
    Files::SetGate({});
    EXPECT_FALSE(OnTitle());
}

// A save that one failing file operation stops, wherever it comes, leaves nothing unfinished beside the slots.
TEST(Saves, ASaveThatFailsLeavesNothingUnfinished) {
    Setups::StartRole();
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
    const std::vector<std::string> beside = Files::List(PathConstant::GetArchiveParentFolderPath());
    int operations = 0;
    Files::SetGate([&operations](const std::string&) { return ++operations > 0; });
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
    for (int failing = 0; failing < operations; ++failing) {
        Files::SetGate([left = failing](const std::string&) mutable { return left-- != 0; });
        const bool saved = ArchiveMgr::S->SaveArchive(0, "测试后", false);
        Files::SetGate({});
        EXPECT_EQ(Files::List(PathConstant::GetArchiveParentFolderPath()), beside) << failing;
        EXPECT_EQ(Files::List(PathConstant::GetArchiveSavePath(0)).size(), SlotFiles(0).size()) << failing;
        if (!saved) CloseDialogs();
    }
}

// An autosave is written in the background: quitting at once still leaves it on disk, a read of the slot waits for
// it, and a failure is shown a frame later and leaves the old save.
TEST(Saves, AnAutosaveInTheBackgroundOutlivesTheGameAndIsReadWhole) {
    EXPECT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        Main::SetMoney(1234);
        Files::SetGate([](const std::string&) {  // A slow disk.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return true;
        });
        ArchiveMgr::S->AutoSave("测试");
    }));
    Setups::Launch();
    EXPECT_EQ(SavedGame::Parse(SlotFiles(0)).value().person.Money, 1234);

    StartNew::S->GoaheadGame();
    Main::SetMoney(77);
    ArchiveMgr::S->AutoSave("测试");
    const Contents saved = SlotFiles(0);
    EXPECT_EQ(SavedGame::Parse(saved).value().person.Money, 77);

    Main::SetMoney(5);
    Files::SetGate([](const std::string&) { return false; });
    ArchiveMgr::S->AutoSave("测试后");
    Files::SetGate({});
    Player::Until("测试后自动存档失败，原因：");
    EXPECT_EQ(SlotFiles(0), saved);
}

TEST(Saves, ADamagedFileLeavesAWorkingTitleAndIsNotTouched) {
    Setups::StartSerial().NowZiShu = 0;
    ArchiveMgr::S->SaveArchive(1, "", true);
    SaveAndQuit();
    const Contents sound = SlotFiles(0);
    const std::vector<std::pair<const char*, std::string>> damages{
        {personFile, "{}"},
        {personFile, std::string(100'000, '[')},
        {houseFile, "\xff\xfe"},
        {serialFile, sound.at(serialFile).substr(0, 80)},
        {draftFile, R"({"TTt":5,"TTa":0,"EndNum":[1,1,1,1],"NowNum":[1,1,1,1],"Process":1})"},
        {recordFile, "\xff\xff\xff"},
        {personFile, ""},
    };
    for (const auto& [file, bytes] : damages) {
        Replace(PathConstant::GetArchiveSavePath(0), sound);
        Files::Write(SlotFile(0, file), bytes);
        // A slot moved from the first-generation layout still needs its person.
        if (file == personFile && bytes.empty()) Files::Write(SlotFile(0, movedMark), "");
        EXPECT_FALSE(StartNew::S->EnterArchive(0)) << file;
        Player::Until("第1个存档已损坏");
        EXPECT_TRUE(OnTitle());
        EXPECT_EQ(Role::Name, "");
        EXPECT_EQ(SlotFiles(0)[file], bytes);
        Files::Remove(SlotFile(0, movedMark));
        CloseDialogs();
    }
    Files::Write(SlotFile(0, summaryFile), "{}");
    ReloadTitle();
    Player::Until("第1个存档已损坏");
    EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), 2);
    Player::Wait(0.5F);
    Player::Tap("btn_ok");
    Player::Tap("继续游戏");
    EXPECT_EQ(ArchiveMgr::S->OpenArchiveNum, 1);
    EXPECT_TRUE(TheUpdatingBook::Running());
}

// Beside a saved game an empty or a lost account file is as damaged as garbage: the reset is the player's to choose.
TEST(Saves, ADamagedAccountIsSetAsideOnlyWhenThePlayerAgrees) {
    const std::string path = PathConstant::GetPublicDataPath();
    Setups::StartRole();
    SaveAndQuit();
    using Bytes = std::optional<std::string>;
    for (const Bytes& bytes : {Bytes("\xff\xff\xff"), Bytes(""), Bytes()}) {
        SCOPED_TRACE(bytes ? "bytes: " + *bytes : "deleted");
        bytes ? Files::Write(path, *bytes) : Files::Remove(path);
        Player::Tap("继续游戏");
        Player::Until(bytes ? "公共数据（成就、金手指等）已损坏" : "公共数据（成就、金手指等）的文件不见了");
        EXPECT_TRUE(OnTitle());
        EXPECT_EQ(Files::Read(path), bytes);
        Player::Tap("btn_ok");
        Player::Until("公共数据已重置");
        Player::Tap("继续游戏");
        EXPECT_FALSE(OnTitle());
        EXPECT_EQ(RoleDataModel::Instance().GetPublicData().goldfingerdata().lotterytimesremain(), 20);
        SaveAndQuit();
    }
}

// On a full disk neither giving up a damaged finished-book list nor resetting the account loses a damaged byte: the
// player is told, and what could not be set aside stays where it was.
TEST(Saves, AFullDiskSetsNothingAsideAndLosesNothing) {
    Setups::StartRole();
    SaveAndQuit();
    const std::string list = "[{\"Name\":";
    Files::Write(SlotFile(0, finishedFile), list);
    const Contents damaged = SlotFiles(0);
    Player::Tap("继续游戏");
    Player::Until("已完结作品清单已损坏");
    Files::SetGate([](const std::string&) { return false; });
    Player::Tap("btn_ok");
    Player::Until("另存损坏的FinshLits.json失败");
    Files::SetGate({});
    EXPECT_TRUE(OnTitle());
    EXPECT_EQ(SlotFiles(0), damaged);
    CloseDialogs();
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::CommonHint));

    const std::string account = PathConstant::GetPublicDataPath();
    const auto keptAside = [&] {
        std::vector<std::string> kept;
        for (const std::string& name : Files::List(PathConstant::GetArchiveParentFolderPath())) {
            if (name.starts_with("PublicData.damaged-"))
                kept.push_back(*Files::Read(PathConstant::GetArchiveParentFolderPath() + "/" + name));
        }
        return kept;
    };
    Files::Write(account, "\xff\xff");
    for (int allowed = 0; allowed < 3; ++allowed) {
        SCOPED_TRACE(allowed);
        Player::Tap("继续游戏");
        Player::Until("公共数据（成就、金手指等）");
        Files::SetGate([left = allowed](const std::string&) mutable { return left-- > 0; });
        Player::Tap("btn_ok");
        Files::SetGate({});
        const std::optional<std::string> now = Files::Read(account);
        if (Player::Sees("公共数据重置失败")) {
            // The damaged bytes are where they were, or set aside, and the next attempt says which.
            Player::Expect("磁盘空间不足");
            EXPECT_TRUE(now == "\xff\xff" || std::ranges::count(keptAside(), std::string("\xff\xff")) == 1);
            Player::Wait(3);
            Player::Tap("继续游戏");
            Player::Until(now ? "公共数据（成就、金手指等）已损坏" : "上次重置时原来的文件已另存为PublicData.damaged-");
            CloseDialogs();
            PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::CommonHint));
        } else {
            EXPECT_EQ(std::ranges::count(keptAside(), std::string("\xff\xff")), 1);
            EXPECT_TRUE(now && !now->empty());
        }
        Player::Wait(3);
        if (now && !now->empty() && *now != "\xff\xff") break;
    }
    Player::Tap("继续游戏");
    Player::Until("已完结作品清单已损坏");
}

// Each reset keeps the file it replaced, however many come within one second, and a missing account names the copy
// of the last one.
TEST(Saves, AccountResetsWithinOneSecondEachKeepTheirCopy) {
    Setups::StartRole();
    SaveAndQuit();
    const std::string account = PathConstant::GetPublicDataPath();
    constexpr int resets = 11;
    std::map<std::string, std::string> kept;
    for (int reset = 1; reset <= resets; ++reset) {
        const std::string damaged = "\xff" + std::to_string(reset);
        Files::Write(account, damaged);
        ASSERT_TRUE(AccountFile::Reset());
        const std::string copy = reset == 1 ? "" : fmt::format("-{}", reset);
        kept[copy] = damaged;
    }
    const std::string base = fmt::format("PublicData.damaged-{}", CGameTime::GetTimeStamp());
    for (const auto& [copy, bytes] : kept) {
        EXPECT_EQ(Files::Read(PathConstant::GetArchiveParentFolderPath() + "/" + base + copy), bytes) << copy;
    }
    Files::Remove(account);
    EXPECT_THAT(AccountFile::Fault(AccountFile::Check()), HasSubstr(fmt::format("另存为{}-{}。", base, resets)));
}

// A reset that fails says why in plain words, logs the file and the file system's words, and leaves the damaged file
// as it was.
TEST(Saves, AFailedAccountResetSaysWhy) {
    Setups::StartRole();
    SaveAndQuit();
    const std::string account = PathConstant::GetPublicDataPath();
    Files::Write(account, "\xff\xff");
    struct Failure {
        const char* what;
        std::function<void()> make;
        std::string told;
        std::string logged;
    };
    const std::vector<Failure> failures{
        {"a full disk", [] { Files::SetGate([](const std::string&) { return false; }); },
         "公共数据重置失败：磁盘空间不足", "磁盘空间不足：" + account + ".damaged-"},
        // The blank file is written beside the old one first, where a folder stands in the way.
        {"a folder in the way", [&account] { Files::MakeFolder(account + ".part/in-the-way"); },
         "公共数据重置失败：存档文件读写失败", fmt::format("{}.part: {}", account, std::strerror(EISDIR))},
    };
    for (const auto& [what, make, told, logged] : failures) {
        SCOPED_TRACE(what);
        const Log::Capture log;
        Player::Tap("继续游戏");
        Player::Until("公共数据（成就、金手指等）已损坏");
        make();
        Player::Tap("btn_ok");
        Player::Until("公共数据重置失败");
        Files::SetGate({});
        Files::Remove(account + ".part");
        Player::Expect(told);
        Player::ExpectAbsent(account);
        EXPECT_TRUE(log.Contains(logged)) << testing::PrintToString(log.errors);
        EXPECT_EQ(Files::Read(account), "\xff\xff");
        Player::Wait(3);
        CloseDialogs();
        PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::CommonHint));
    }
}

// A full disk fails every save until space is freed. It is told once for the slot, with what to do and that the last
// save is kept, and not again at each automatic save; a save the player asks for tells it again, and so does the first
// failure after a save that succeeded. The backup is a save of its own.
TEST(Saves, AFullDiskIsToldOnceUntilASaveSucceedsOrThePlayerSaves) {
    Setups::StartRole();
    SaveAndQuit();
    Player::Tap("继续游戏");
    Player::Wait(1);
    Setups::DismissNotices();
    const auto fillDisk = [] { Files::SetGate([](const std::string&) { return false; }); };
    const auto nextMorning = [] { Setups::PassHours(Main::hoursPerDay); };
    const auto saveAndQuitByTaps = [] {
        Player::Key("escape");
        Player::Tap("保存并退出");
    };
    const auto backUp = [] { ArchiveMgr::S->SaveRestoredArchive(); };
    struct Save {
        const char* what;
        std::function<void()> make;
        bool told;
        bool written = false;
        const char* kept = "第1个存档仍是上次存下的进度，没有受损";
    };
    const std::vector<Save> saves{
        {"the first automatic save on a full disk", [&] { fillDisk(), nextMorning(); }, true},
        {"the next automatic save", nextMorning, false},
        {"the one after", nextMorning, false},
        {"the backup", backUp, true, false, "备用存档仍是上次的备份，没有受损"},
        {"the backup again", backUp, false},
        {"a save the player asks for", saveAndQuitByTaps, true},
        {"the automatic save after it", nextMorning, true},
        {"the one after that", nextMorning, false},
        {"an automatic save with room again", [&] { Files::SetGate({}), nextMorning(); }, false, true},
        {"the first failure after it", [&] { fillDisk(), nextMorning(); }, true},
        {"the automatic save after that", nextMorning, false},
    };
    Contents kept = SlotFiles(0);
    for (const auto& [what, make, told, written, keptSave] : saves) {
        SCOPED_TRACE(what);
        make();
        Files::FinishBackground();
        Player::Wait(0.5F);
        const bool seen = Player::Sees("磁盘空间不足");
        EXPECT_EQ(seen, told);
        if (seen) {
            Player::Expect(keptSave);
            Player::Expect("请清理出一些磁盘空间，下次存档时就会存下现在的进度");
            Player::Expect("磁盘空间不足，存档文件夹：\n" + Files::DataDir() + "\n");
            Player::ExpectAbsent("反馈");
            Player::ExpectAbsent("No space");
            Player::Tap("btn_ok");
            CloseDialogs();
        }
        const Contents now = SlotFiles(0);
        EXPECT_EQ(now != kept, written);
        kept = now;
    }
    Files::SetGate({});
}

TEST(Saves, NumbersAsTextAndOutOfRangeStillPlay) {
    Setups::StartSerial().NowZiShu = 0;
    SaveAndQuit();
    Edit(personFile, [](json& person) {
        person.update({{"Name", nullptr}, {"Money", "9223372036854775807"}, {"Day", 99}, {"Skills", {0, -5, "7", 1}}});
        person.erase("Houre");
    });
    Edit(houseFile, [](json& house) {
        house.update({{"DeskLevel", 99}, {"TVLevel", -3}, {"PatControl", "x"}, {"WorkTimeNoticeControl", 50}});
        house.update({{"Up", {"Bed", "Bed", "?"}}, {"JL", "T"}});
    });
    Edit(serialFile, [](json& book) {
        book.update({{"Name", "<b>"}, {"Hot", "1e300"}, {"Chapter", 1e30}, {"Getscoer", "1"}});
    });
    StartNew::S->GoaheadGame();
    Player::Until("第1个存档的HouseFile.json、JsonPerson.json、UpdateFile.json在游戏之外被改动过");
    Player::Tap("btn_ok");
    Player::Until("已重置您的小说名字");
    EXPECT_EQ(Role::Name, "小说家");
    EXPECT_EQ(Role::skill, (Role::Skills{1, 1, 7, 1}));
    EXPECT_EQ(Main::TimeShow(), 8);
    EXPECT_LT(HouseManage::S->DeskLevel, 5);
    EXPECT_EQ(HouseManage::S->TVlevel, 3);
    Main::AddMoney(5);
    EXPECT_GT(Main::Money(), 0);
    CloseDialogs();
    Setups::PassHours(4);
}

TEST(Saves, AFirstGenerationSaveMovesOnlyIntoAFreeSlot) {
    Setups::StartRole();
    for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot) ArchiveMgr::S->SaveArchive(slot, "", true);
    Role::Name = "前辈";
    Role::S->Age = 22;
    Main::Moon = 6;
    Main::Day = 15;
    Role::Fans = 30000;
    const std::string oldFile = PathConstant::GetFileInPersistentPath(personFile);
    Files::Write(oldFile, SavedGame::Capture().ToFiles().at(personFile));
    // The title of a fresh launch shows no writer.
    Main::Moon = 1;
    Main::Day = 1;
    Role::Fans = 0;
    ReloadTitle();
    EXPECT_TRUE(Files::Exists(oldFile));
    ArchiveMgr::S->DeltArchive(4);
    ReloadTitle();
    EXPECT_FALSE(Files::Exists(oldFile));
    EXPECT_EQ(ArchiveMgr::S->archiveMsgs[1].value().roleName, "墨小白");
    const ArchiveMsg moved = ArchiveMgr::S->archiveMsgs[4].value();
    EXPECT_EQ(moved.roleName, "前辈");
    EXPECT_EQ(moved.playTime, "3年6月15日");

    // It has no record until its first save, and plays all the same.
    Files::Remove(PathConstant::GetPublicDataPath());
    for (int slot : {0, 1, 2, 3, 5}) ArchiveMgr::S->DeltArchive(slot);
    ReloadTitle();
    ASSERT_TRUE(StartNew::S->EnterArchive(4));
    EXPECT_EQ(Role::Name, "前辈");
    Player::Step();
    Player::ExpectAbsent("已完结作品清单");
    SaveAndQuit();
    EXPECT_FALSE(SlotFolder::IsMoved(PathConstant::GetArchiveSavePath(4)));
    EXPECT_TRUE(SlotFiles(4).contains(recordFile));
    // Its first save writes the date and title that the move did.
    const ArchiveMsg saved = ArchiveMgr::S->archiveMsgs[4].value();
    EXPECT_EQ(saved.playTime, moved.playTime);
    EXPECT_EQ(saved.title, moved.title);
    EXPECT_NE(saved.title, CommonUtil::GetRoleTitleNameByFansNum(0));
}

// A slot that lost its summary is listed from its own files, or as damaged when they are not whole. Either way a new
// game takes another slot and leaves it byte for byte.
TEST(Saves, ANewGameLeavesASlotWithoutItsSummaryAlone) {
    Setups::StartSerial().NowZiShu = 0;
    SaveAndQuit();
    Files::Remove(SlotFile(0, summaryFile));
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "without its record");
        if (!whole) Files::Remove(SlotFile(0, recordFile));
        const Contents kept = SlotFiles(0);
        ReloadTitle();
        ASSERT_EQ(ArchiveMgr::S->archiveMsgs[0].has_value(), whole);
        EXPECT_EQ(ArchiveMgr::S->damaged[0], !whole);
        if (whole) {
            EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0]->roleName, "墨小白");
        }
        CloseDialogs();
        BeginNewGame("新人");
        EXPECT_EQ(ArchiveMgr::S->OpenArchiveNum, whole ? 1 : 2);
        SaveAndQuit();
        EXPECT_EQ(SlotFiles(0), kept);
    }
}

TEST(Saves, TheListDeletesEntersAndBegins) {
    Setups::StartRole({.money = 1'234'567, .slot = 2});
    ArchiveMgr::S->SaveArchive(4, "", true);
    SaveAndQuit();
    EXPECT_EQ(ArchiveMgr::S->NewestSlot(), 2);
    Player::Tap("btn_manageSave");
    Player::Expect("资产:1,234,567.00");
    Player::Tap("Content/2");
    Player::Tap("DelBtn");
    Player::Tap("SurBtn");
    EXPECT_TRUE(Scene::Find("Content/4/Left/recentSave"));
    Player::Tap("Content/4");
    Player::Tap("LoadBtn");
    EXPECT_EQ(Main::Money(), 1'234'567);
    EXPECT_TRUE(Main::TimeFlow);

    SaveAndQuit();
    Player::Tap("btn_manageSave");
    Player::Tap("Content/1");
    Player::Tap("btn_ok");
    Player::Tap("btn_skip");
    Player::WaitUntil([] { return static_cast<bool>(Scene::Find("RoleCreat(Clone)")); }, "character creation");
    EXPECT_EQ(ArchiveMgr::S->OpenArchiveNum, 1);
}

// What is kept for the player is never replaced: two damaged lists kept within one second are both there, each as it
// was, and a copy that cannot be written is no copy at all.
TEST(Saves, AFileKeptAsideNeverReplacesOneKeptBefore) {
    const std::string folder = PathConstant::GetArchiveSavePath(0);
    std::vector<std::string> copies;
    for (const char* bytes : {"[first", "[second"}) {
        ASSERT_TRUE(Files::Write(folder + "/" + finishedFile, bytes));
        copies.push_back(KeepAside(folder, finishedFile));
    }
    ASSERT_NE(copies[0], copies[1]);
    const std::string parent = PathConstant::GetArchiveParentFolderPath() + "/";
    EXPECT_EQ(Files::Read(parent + copies[0]), "[first");
    EXPECT_EQ(Files::Read(parent + copies[1]), "[second");

    Files::SetGate([](const std::string& path) { return !path.ends_with("-3"); });
    EXPECT_THROW(KeepAside(folder, finishedFile), SaveError);
    Files::SetGate({});
    EXPECT_FALSE(Files::Exists(parent + copies[0] + "-3"));
}

// Continuing reads the slot once, when the player chooses it: whatever happens to its files while a question waits for
// the player, going on restores the game that was read and asked about, whole, and its next save writes that game.
TEST(Saves, ContinuingRestoresTheFilesReadAtTheChoice) {
    PlayBesideAnotherWriter();
    Setups::StartSerial().NowZiShu = 0;
    Main::S->SetTime(14);
    SaveAndQuit();
    Files::Remove(SlotFile(0, finishedFile));  // So that continuing asks.
    const Contents asked = SlotFiles(0);
    const Contents other = SlotFiles(1);
    const std::pair<const char*, std::function<void()>> meanwhile[] = {
        {"the person emptied", [] { Files::Write(SlotFile(0, personFile), ""); }},
        {"the person of another slot", [&other] { Files::Write(SlotFile(0, personFile), other.at(personFile)); }},
        {"the record deleted", [] { Files::Remove(SlotFile(0, recordFile)); }},
        {"the slot deleted", [] { ArchiveMgr::S->DeltArchive(0); }},
    };
    for (const auto& [what, happen] : meanwhile) {
        SCOPED_TRACE(what);
        Replace(PathConstant::GetArchiveSavePath(0), asked);
        ArchiveMgr::S->RefreshTitle();
        Player::Tap("继续游戏");
        Player::Until("第1个存档的已完结作品清单不见了");
        happen();
        Player::Tap("btn_ok");
        Player::Wait(0.5F);
        ASSERT_FALSE(OnTitle());
        Setups::DismissNotices();
        EXPECT_EQ(Role::Name, "墨小白");
        EXPECT_EQ(Main::TimeShow(), 14);
        EXPECT_TRUE(TheUpdatingBook::Running());
        EXPECT_EQ(Record().bookdata().finishbookdatalist_size(), 1);
        SaveAndQuit();
        const std::optional<SavedGame> saved = SavedGame::ParseSlot(SlotFiles(0), false);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->person.Name, "墨小白");
        EXPECT_TRUE(saved->serial);
    }

    // A role loaded for a slot that was not chosen has no files to take: back to the title, never on with blank ones.
    const Contents kept = SlotFiles(0);
    EventCenter::Call<EventDef::InitRole>(0);
    Player::Until("第1个存档的文件读取失败，游戏没有继续，存档保持原样。");
    EXPECT_TRUE(OnTitle());
    EXPECT_EQ(SlotFiles(0), kept);
}

// A save of an earlier version holds no digests and an account without a seal: it continues as it always did, changed
// files and all, without a question, and its next save writes them.
TEST(Saves, ASaveFromBeforeDigestsContinuesAsBefore) {
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(2);
    SaveAndQuit();
    const std::string summary = SlotFile(0, summaryFile);
    Files::Write(summary, StateJson::Write(StateJson::ReadSummary(ReadFile(summary))));
    const std::string account = Files::Read(PathConstant::GetPublicDataPath()).value();
    Files::Write(PathConstant::GetPublicDataPath(), std::string(SaveDigests::OpenAccount(account).record));
    Edit(houseFile, [](json& house) { house["PatControl"] = 1; });
    ASSERT_FALSE(SaveDigests::IsSealed(ReadFile(summary)));

    Player::Tap("继续游戏");
    Player::Wait(0.5F);
    Player::ExpectAbsent("在游戏之外被改动过");
    ASSERT_FALSE(OnTitle());
    EXPECT_EQ(HouseManage::S->PatControl, 1);
    SaveAndQuit();
    EXPECT_TRUE(SaveDigests::IsSealed(ReadFile(summary)));
    EXPECT_TRUE(SaveDigests::OpenAccount(Files::Read(PathConstant::GetPublicDataPath()).value()).sealed);
    EXPECT_TRUE(StartNew::S->EnterArchive(0));
}
