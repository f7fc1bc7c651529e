#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>

#include "../FlowTest.h"
#include "career/finished/FinshBook.h"
#include "engine/core/WallClock.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "home/state/HouseManage.h"
#include "rewards/items/ItemManager.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace FlowTest;
using namespace SlotFolder;

namespace {

// One of the ways a file gets damaged: cut short, emptied, a bit or a byte changed, a number made huge.
std::string Damage(const std::string& bytes, int kind, std::mt19937& dice) {
    std::string broken = bytes;
    const auto somewhere = [&] { return broken.empty() ? size_t{0} : dice() % broken.size(); };
    switch (kind % 6) {
        case 0:
            broken.resize(somewhere());
            break;
        case 1:
            broken.clear();
            break;
        case 2:
            if (!broken.empty()) broken[somewhere()] ^= static_cast<char>(1 << (dice() % 8));
            break;
        case 3:
            for (int flips = 0; flips < 16 && !broken.empty(); ++flips) broken[somewhere()] = static_cast<char>(dice());
            break;
        case 4:
            broken.insert(somewhere(), "99999999999999999999");
            break;
        default:
            broken.insert(somewhere(), "-1");
            break;
    }
    return broken;
}

}  // namespace

TEST(Saves, AnyDamageToAnyFileLoadsSoundlyOrIsRefusedAndLeftAlone) {
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(3);
    SaveAndQuit();
    const Contents sound = SlotFiles(0);
    std::mt19937 dice(1228);
    for (const auto& [file, bytes] : sound) {
        for (int kind = 0; kind < 12; ++kind) {
            const std::string broken = Damage(bytes, kind, dice);
            Replace(PathConstant::GetArchiveSavePath(0), sound);
            Files::Write(SlotFile(0, file.c_str()), broken);
            SCOPED_TRACE(file + " damaged in the way " + std::to_string(kind));
            if (StartNew::S->EnterArchive(0)) {
                // Loaded: it plays on through a day and back to the title.
                Setups::PassHours(26);
                SaveAndQuit();
            } else {
                Player::Wait(0.2F);
                EXPECT_TRUE(OnTitle());
                EXPECT_EQ(SlotFiles(0)[file], broken);
                CloseDialogs();
            }
            ASSERT_TRUE(OnTitle());
        }
    }
}

// A value nested deeper than any the game writes, in a field that no load reads, still makes its file a damaged one.
TEST(Saves, AFileNestedTooDeepIsRefusedAndLeftAlone) {
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(1);
    SaveAndQuit();
    const Contents sound = SlotFiles(0);
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const auto& [file, text] : sound) {
        if (!text.starts_with('{') || file == summaryFile) continue;  // A slot is listed without its summary.
        SCOPED_TRACE(file);
        const std::string nested = "{\"unread\": " + deep + "," + text.substr(1);
        Replace(PathConstant::GetArchiveSavePath(0), sound);
        Files::Write(SlotFile(0, file.c_str()), nested);
        EXPECT_FALSE(StartNew::S->EnterArchive(0));
        Player::Wait(0.2F);
        EXPECT_TRUE(OnTitle());
        EXPECT_TRUE(Player::Sees(file));
        EXPECT_EQ(SlotFiles(0)[file], nested);
        CloseDialogs();
    }
    Replace(PathConstant::GetArchiveSavePath(0), sound);
    EXPECT_TRUE(StartNew::S->EnterArchive(0));
}

namespace {

constexpr int serialSlot = 0;
constexpr int draftSlot = 1;
constexpr int freeSlot = 2;
constexpr int goldFingers = 105;

// Every file of the saves: the six slots, the backup and the account, by path; none for one that is not there.
using Disk = std::map<std::string, std::optional<std::string>>;

std::vector<std::string> Folders() {
    std::vector<std::string> folders{PathConstant::GetRestoredArchiveSavePath()};
    for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot) folders.push_back(PathConstant::GetArchiveSavePath(slot));
    return folders;
}

Disk ReadDisk() {
    Disk disk{{PathConstant::GetPublicDataPath(), Files::Read(PathConstant::GetPublicDataPath())}};
    for (const std::string& folder : Folders()) {
        for (const std::string& name : Files::List(folder))
            disk[folder + "/" + name] = Files::Read(folder + "/" + name);
    }
    return disk;
}

// The paths whose bytes differ.
std::vector<std::string> Changed(const Disk& before, const Disk& after) {
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : after) {
        if (!before.contains(path) || before.at(path) != bytes) changed.push_back(path);
    }
    for (const auto& [path, bytes] : before) {
        if (bytes && !after.contains(path)) changed.push_back(path);
    }
    return changed;
}

void WriteDisk(const Disk& disk) {
    for (const std::string& folder : Folders()) Files::Remove(folder);
    for (const auto& [path, bytes] : disk) bytes ? Files::Write(path, *bytes) : Files::Remove(path);
    ArchiveMgr::S->RefreshTitle();
}

// What a continued game shows of each of its files, to be told from the blank that a lost file would give.
struct Parts {
    std::string name;          // The person file.
    bool serial = false;       // The serial file.
    bool drafting = false;     // The draft file.
    int houseLevel = 0;        // The house file.
    size_t finishedRows = 0;   // The finished-book list.
    int recordBooks = 0;       // The record.
    int gender = 0;            // The record.
    std::uint64_t golden = 0;  // The account.
};

Parts Look() {
    return {.name = Role::Name,
            .serial = TheUpdatingBook::Running() != nullptr,
            .drafting = TheCreating::Drafting,
            .houseLevel = HouseManage::S->HouseLevel,
            .finishedRows = FinshBook::S->F_books.size(),
            .recordBooks = Record().bookdata().finishbookdatalist_size(),
            .gender = Record().propertydata().gendertype(),
            .golden = ItemManager::Instance().FindItemCount(SettingIdConstant::item_goldFinger, true)};
}

// Blank but for what the player was told would start afresh: the finished-book list, or the record.
void ExpectNoBlankPart(const Parts& sound, const Parts& now, bool listTold, bool recordAfresh) {
    EXPECT_NE(now.name, "小说家");
    EXPECT_EQ(now.serial, sound.serial);
    EXPECT_EQ(now.drafting, sound.drafting);
    EXPECT_GT(now.houseLevel, 1);
    EXPECT_EQ(now.finishedRows, listTold ? 0 : sound.finishedRows);
    EXPECT_EQ(now.recordBooks, recordAfresh ? 0 : sound.recordBooks);
    EXPECT_EQ(now.gender, recordAfresh ? 0 : sound.gender);
    EXPECT_GT(now.golden, 0U);
}

// A woman with two finished books and a serial in one slot, a man with a draft in the next, a backup of her game.
Disk MidGame() {
    Setups::StartRole({.gender = 1, .money = 50'000, .slot = serialSlot});
    HouseManage::S->HouseLevel = 3;
    HouseManage::S->CreatHouse();
    ItemManager::Instance().GetItem(SettingIdConstant::item_goldFinger, goldFingers, true);
    for (int book = 0; book < 2; ++book) {
        Setups::StartSerial({.name = "长夜行舟" + std::to_string(book)}).NowZiShu = 0;
        Setups::WriteChapters(3);
        Setups::FinishBook();
    }
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(2);
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Setups::StartRole({.name = "墨大白", .slot = draftSlot});
    HouseManage::S->HouseLevel = 3;
    HouseManage::S->CreatHouse();
    Setups::StartDraft();
    SaveAndQuit();
    return ReadDisk();
}

// The ways a file is lost or damaged.
enum class Harm { Emptied, Deleted, CutInHalf, BitFlipped, Garbage };

std::optional<std::string> Harmed(const std::string& bytes, Harm harm, std::mt19937& dice) {
    std::string broken = bytes;
    switch (harm) {
        case Harm::Emptied:
            return "";
        case Harm::Deleted:
            return std::nullopt;
        case Harm::CutInHalf:
            broken.resize(broken.size() / 2);
            break;
        case Harm::BitFlipped:
            if (!broken.empty()) broken[dice() % broken.size()] ^= static_cast<char>(1 << (dice() % 8));
            break;
        case Harm::Garbage:
            for (char& byte : broken) byte = static_cast<char>(dice());
            break;
    }
    return broken;
}

// The copy of a damaged finished-book list that continuing or restoring kept, of a slot's folder or the backup's.
std::optional<std::string> KeptList(const std::string& folder) {
    const std::string prefix = fmt::format("{}-{}.damaged-", folder, finishedFile);
    for (const std::string& name : Files::List(PathConstant::GetArchiveParentFolderPath())) {
        if (name.starts_with(prefix)) return Files::Read(PathConstant::GetArchiveParentFolderPath() + "/" + name);
    }
    return std::nullopt;
}

void RemoveKeptLists() {
    for (const std::string& name : Files::List(PathConstant::GetArchiveParentFolderPath())) {
        if (name.find(".damaged-") != std::string::npos)
            Files::Remove(PathConstant::GetArchiveParentFolderPath() + "/" + name);
    }
}

void CloseNotices() {
    CloseDialogs();
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::CommonHint));
}

// What the player gave up when asked; and the file that a question of files changed outside the game must name, and
// whether it was asked.
struct GivenUp {
    bool list = false;
    bool record = false;
    std::string named;
    bool changed = false;
};

// Continues the slot, or restores the backup into a free one and continues that, giving up a finished-book list that
// cannot be read or a record that is not there, as the player may when asked. False when it was refused.
bool Play(int slot, GivenUp* givenUp = nullptr) {
    // The question names the backup, and its way back changes nothing; then the player goes on.
    const auto answer = [givenUp](bool record, const std::function<void()>& askAgain) {
        Player::Expect("墨小白，");
        const Disk asked = ReadDisk();
        Player::Tap("btn_cancel");
        Player::Wait(0.5F);
        EXPECT_TRUE(OnTitle());
        EXPECT_THAT(Changed(asked, ReadDisk()), testing::IsEmpty());
        askAgain();
        Player::Wait(0.5F);
        if (givenUp) (record ? givenUp->record : givenUp->list) = true;
        Player::Tap("btn_ok");
    };
    if (slot == freeSlot) {
        bool restored = false;
        const auto restore = [&restored] {
            ArchiveMgr::S->RestoreArchive(freeSlot + 1, [&restored] { restored = true; });
        };
        restore();
        Player::Wait(0.5F);
        if (!restored && Player::Sees("备用存档的已完结作品清单")) answer(false, restore);
        if (!restored && Player::Sees("备用存档在游戏之外被改动过")) {
            // A change is told as such, naming the file, and never as damage.
            Player::ExpectAbsent("已损坏");
            if (givenUp) {
                givenUp->changed = true;
                EXPECT_TRUE(Player::Sees(givenUp->named + "在游戏之外被改动过")) << givenUp->named;
            }
        }
        if (!restored) return false;
        Player::Wait(4);
        CloseDialogs();
    }
    ArchiveMgr::S->RefreshTitle();
    if (!ArchiveMgr::S->archiveMsgs[slot]) return false;
    if (StartNew::S->EnterArchive(slot)) return true;
    Player::Wait(0.5F);
    if (Player::Sees("在游戏之外被改动过")) {
        // A file that still reads but is not the one the save wrote is named; backing out changes nothing.
        if (givenUp) {
            givenUp->changed = true;
            EXPECT_TRUE(Player::Sees(fmt::format("的{}在游戏之外被改动过", givenUp->named))) << givenUp->named;
        }
        const Disk asked = ReadDisk();
        Player::Tap("btn_cancel");
        Player::Wait(0.5F);
        EXPECT_TRUE(OnTitle());
        EXPECT_THAT(Changed(asked, ReadDisk()), testing::IsEmpty());
        return false;
    }
    const bool record = Player::Sees("没有角色记录");
    if (!record && !Player::Sees("已完结作品清单")) return false;
    answer(record, [slot] { EXPECT_FALSE(StartNew::S->EnterArchive(slot)); });
    return RoleDataModel::Instance().InitOk;
}

}  // namespace

// Each file of a game in the middle of a career is emptied, deleted, cut, flipped and overwritten in turn. Continuing
// then either plays the whole game, or refuses it with a word and changes nothing; only the finished-book list may
// start empty, once the player is told and its damaged bytes are kept, and a slot's record that is not there at all
// afresh, once the player is told. Nothing is written until the game is saved.
TEST(Saves, AGameIsContinuedWholeOrNotAtAllWhateverHappensToAFile) {
    const Disk sound = MidGame();
    std::map<int, Parts> looks;
    for (const int slot : {serialSlot, draftSlot, freeSlot}) {
        ASSERT_TRUE(Play(slot)) << slot;
        Setups::DismissNotices();
        looks[slot] = Look();
        SaveAndQuit();
        WriteDisk(sound);
    }
    ASSERT_TRUE(looks[serialSlot].serial && looks[draftSlot].drafting && looks[freeSlot].serial);

    const std::string account = PathConstant::GetPublicDataPath();
    const std::string backup = PathConstant::GetRestoredArchiveSavePath();
    std::mt19937 dice(20261229);
    for (const auto& [path, bytes] : sound) {
        if (!bytes) continue;
        const bool ofBackup = path.starts_with(backup + "/");
        const int slot = ofBackup                                                        ? freeSlot
                         : path.starts_with(PathConstant::GetArchiveSavePath(draftSlot)) ? draftSlot
                                                                                         : serialSlot;
        for (const Harm harm : {Harm::Emptied, Harm::Deleted, Harm::CutInHalf, Harm::BitFlipped, Harm::Garbage}) {
            SCOPED_TRACE(fmt::format("{} harmed in the way {}", path, static_cast<int>(harm)));
            Disk harmed = sound;
            harmed[path] = Harmed(*bytes, harm, dice);
            WriteDisk(harmed);
            GivenUp told{.named = path == account ? "PublicData（公共数据）" : path.substr(path.rfind('/') + 1)};
            if (Play(slot, &told)) {
                const bool unreadable =
                    !SavedGame::FinishedListFault({{finishedFile, harmed[path].value_or("")}}).empty();
                EXPECT_EQ(told.list, path.ends_with(finishedFile) && unreadable);
                EXPECT_EQ(told.record, path.ends_with(recordFile) && !ofBackup && harm == Harm::Deleted);
                if (told.list && !harmed[path].value_or("").empty()) {
                    EXPECT_EQ(KeptList(ofBackup ? "restoredArchives" : fmt::format("archives_{}", slot)), harmed[path]);
                }
                if (slot != freeSlot) {
                    EXPECT_THAT(Changed(harmed, ReadDisk()), testing::IsEmpty());
                }
                CloseNotices();
                Setups::DismissNotices();
                ExpectNoBlankPart(looks[slot], Look(), told.list, told.record);
                Setups::PassHours(26);
                SaveAndQuit();
                EXPECT_TRUE(SavedGame::ParseSlot(SlotFiles(slot), false));
            } else {
                Player::Wait(1);
                EXPECT_TRUE(OnTitle());
                if (!told.changed && path != account && !path.ends_with(summaryFile)) Player::Until("已损坏");
                EXPECT_THAT(Changed(harmed, ReadDisk()), testing::IsEmpty());
                if (!ofBackup) {
                    EXPECT_NE(ArchiveMgr::S->FirstFreeSlot(), slot);
                }
                CloseNotices();
            }
            ASSERT_TRUE(OnTitle());
            RemoveKeptLists();
        }
    }
}

namespace {

// A first-generation save as an earlier version moved it: into the slot shown as 2, without the mark, and with no
// record and no account file until its first save. She is in her third year, with a serial running.
Disk MovedByAnEarlierVersion() {
    Setups::StartRole({.gender = 1, .name = "前辈"});
    Setups::StartSerial({.name = "长夜行舟"}).NowZiShu = 0;
    Setups::WriteChapters(2);
    Setups::FinishBook();
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(1);
    Role::S->Age = 22;
    Main::Moon = 6;
    Main::Day = 15;
    Role::Fans = 30000;
    Contents old = SavedGame::Capture().ToFiles();
    old[finishedFile] = StateJson::Write(FinshBook::S->F_books);
    SaveAndQuit();
    Files::Remove(PathConstant::GetArchiveParentFolderPath());
    for (const auto& [name, bytes] : old) Files::Write(PathConstant::GetFileInPersistentPath(name), bytes);
    RoleDataModel::Clear();
    Scene::Load(Scene::Name());
    Player::Wait(0.1F);
    Files::Remove(SlotFile(1, movedMark));
    ArchiveMgr::S->RefreshTitle();
    return ReadDisk();
}

// Gives every file of a slot the time at which its summary says it was saved, as on a device, where a save writes
// them all at that moment; the virtual clock of the tests runs far from the real one.
void DateFiles(int slot, std::int64_t savedAt) {
    namespace fs = std::filesystem;
    const auto when = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(savedAt)));
    for (const std::string& name : Files::List(PathConstant::GetArchiveSavePath(slot))) {
        fs::last_write_time(SlotFile(slot, name.c_str()), when);
    }
}

}  // namespace

// Such a slot is not damaged, nor does it need an account file: the player is asked whether its record may start
// afresh, and either way nothing is written until the game is saved.
TEST(Saves, ASlotMovedByAnEarlierVersionGoesOnAfreshOnlyWhenThePlayerSaysSo) {
    const Disk moved = MovedByAnEarlierVersion();
    ASSERT_TRUE(moved.contains(SlotFile(1, personFile)));
    ASSERT_FALSE(moved.contains(SlotFile(1, recordFile)) || moved.at(PathConstant::GetPublicDataPath()));
    for (const auto& [way, enter] : WaysIn(1)) {
        SCOPED_TRACE(way);
        WriteDisk(moved);
        enter();
        Player::Until("第2个存档没有角色记录（RoleDataModel）");
        Player::ExpectAbsent("公共数据");
        Player::Tap("btn_cancel");
        Player::Wait(0.5F);
        EXPECT_TRUE(OnTitle());
        EXPECT_THAT(Changed(moved, ReadDisk()), testing::IsEmpty());
        CloseDialogs();

        enter();
        Player::Until("没有角色记录");
        Player::Tap("btn_ok");
        Player::Wait(0.5F);
        ASSERT_FALSE(OnTitle());
        Setups::DismissNotices();
        EXPECT_EQ(Role::Name, "前辈");
        EXPECT_EQ(Main::Moon, 6);
        EXPECT_TRUE(TheUpdatingBook::Running());
        EXPECT_EQ(FinshBook::S->F_books.size(), 1U);
        EXPECT_THAT(Changed(moved, ReadDisk()), testing::IsEmpty());

        // The first save writes the slot whole, and it is continued as any other.
        SaveAndQuit();
        EXPECT_TRUE(SavedGame::ParseSlot(SlotFiles(1), false));
        Player::Tap("继续游戏");
        Player::Wait(0.5F);
        EXPECT_FALSE(OnTitle());
        SaveAndQuit();
    }

    // Without its house as well it is damaged, as any slot that lost a file which every save writes.
    Disk houseless = moved;
    houseless.erase(SlotFile(1, houseFile));
    WriteDisk(houseless);
    Player::Tap("继续游戏");
    Player::Until("HouseFile.json：文件缺失");
    EXPECT_TRUE(OnTitle());
    EXPECT_THAT(Changed(houseless, ReadDisk()), testing::IsEmpty());
    CloseDialogs();

    // A new game beside it alone starts with a blank account, and leaves it byte for byte.
    WriteDisk(moved);
    const Contents kept = SlotFiles(1);
    BeginNewGame("新人");
    EXPECT_EQ(ArchiveMgr::S->OpenArchiveNum, 0);
    SaveAndQuit();
    EXPECT_EQ(SlotFiles(1), kept);
}

// A summary that is lost or cannot be read, beside files that load whole, is rebuilt from them, with the time they were
// written, so that the list shows the game and 继续游戏 takes the slot saved last. Nothing is written meanwhile. Beside
// files that are not whole the slot stays damaged, and the notice names the file at fault.
TEST(Saves, ASummaryThatCannotBeReadIsRebuiltWithTheTimeItsGameWasSaved) {
    Setups::StartRole({.name = "先存的", .slot = 0});
    SaveAndQuit();
    engine::WallClock::Advance(600);
    Setups::StartRole({.name = "后存的", .slot = 1});
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    const Disk sound = ReadDisk();
    std::array<ArchiveMsg, 2> summaries{*ArchiveMgr::S->archiveMsgs[0], *ArchiveMgr::S->archiveMsgs[1]};
    std::mt19937 dice(2);
    for (const int slot : {0, 1}) {
        for (const Harm harm : {Harm::Emptied, Harm::Deleted, Harm::CutInHalf, Harm::Garbage}) {
            for (const bool whole : {true, false}) {
                SCOPED_TRACE(fmt::format("slot {}, harm {}, {}", slot, static_cast<int>(harm), whole ? "whole" : ""));
                Disk harmed = sound;
                const std::string summary = SlotFile(slot, summaryFile);
                harmed[summary] = Harmed(*sound.at(summary), harm, dice);
                if (!whole) harmed[SlotFile(slot, recordFile)] = std::nullopt;
                WriteDisk(harmed);
                for (const int dated : {0, 1}) DateFiles(dated, std::stoll(summaries[dated].saveTime));
                Scene::Load(Scene::Name());
                Player::Wait(0.5F);
                EXPECT_THAT(Changed(harmed, ReadDisk()), testing::IsEmpty());
                EXPECT_EQ(ArchiveMgr::S->damaged[slot], !whole);
                if (!whole) {
                    Player::Until(fmt::format("第{}个存档已损坏，无法读取。\nRoleDataModel：文件缺失", slot + 1));
                    EXPECT_NE(ArchiveMgr::S->FirstFreeSlot(), slot);
                    CloseNotices();
                    continue;
                }
                Player::ExpectAbsent("已损坏");
                ASSERT_TRUE(ArchiveMgr::S->archiveMsgs[slot]);
                EXPECT_EQ(ArchiveMgr::S->archiveMsgs[slot]->roleName, summaries[slot].roleName);
                EXPECT_EQ(ArchiveMgr::S->archiveMsgs[slot]->saveTime, summaries[slot].saveTime);
                Player::Tap("继续游戏");
                EXPECT_EQ(Role::Name, "后存的");
                SaveAndQuit();
            }
        }
    }
    // The backup's summary says whose game a restore brings, so one that cannot be read is refused, by its name.
    Disk harmed = sound;
    harmed[PathConstant::GetRestoredArchiveSavePath() + "/" + summaryFile] = "{";
    WriteDisk(harmed);
    bool restored = false;
    ArchiveMgr::S->RestoreArchive(3, [&restored] { restored = true; });
    EXPECT_FALSE(restored);
    Player::Until("备用存档已损坏，无法恢复。\n第3个存档保持原样。\nArchiveMsg.json：");
    EXPECT_THAT(Changed(harmed, ReadDisk()), testing::IsEmpty());
}

// A save is judged as continuing will judge it. One that would be refused, or that cannot be written, is not: every
// file stays as it was, and the player is told why, naming the slot and the file of it (on a full disk, the folder
// whose disk it is), however the save was made. The game's own files beside the slots, and the system's words, are
// not the player's: they go to the log, which is what a player who reports the fault sends.
TEST(Saves, ASaveThatContinuingWouldRefuseIsNotWritten) {
    Setups::StartRole();
    ArchiveMgr::S->SaveRestoredArchive();
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
    const Disk sound = ReadDisk();
    struct Fault {
        const char* what;
        std::function<void()> make;
        std::string told;
        std::string logged;  // The cause, which the log holds beside the notice.
    };
    RoleData::BookData& books = *Record().mutable_bookdata();
    const std::string staged = PathConstant::GetArchiveParentFolderPath() + "/staging/" + summaryFile + ".part";
    const Fault faults[] = {
        {"a serial's site without its serial", [&] { books.set_curnetsettingid(10002); }, "UpdateFile.json：文件缺失",
         "UpdateFile.json：文件缺失"},
        {"a draft's plan without its draft", [&] { books.mutable_gousidata(); }, "DraftFile.json：文件缺失",
         "DraftFile.json：文件缺失"},
        {"a finished-book list too large to read",
         [] { FinshBook::S->F_books.push_back({.Name = std::string(largestFile, 'x')}); }, "FinshLits.json：文件过大",
         "FinshLits.json：文件过大"},
        {"a full disk", [] { Files::SetGate([](const std::string&) { return false; }); },
         "磁盘空间不足，存档文件夹：\n" + Files::DataDir() + "\n", "磁盘空间不足：" + Files::DataDir() + "/"},
        {"a failure of no save's own, in a library's words",
         [] { Files::SetGate([](const std::string&) -> bool { throw std::length_error("basic_string::_M_create"); }); },
         "游戏内部出错", "basic_string::_M_create"},
        {"a folder where the save writes its summary beside the slots",
         [&staged] {
             Files::SetGate([&staged](const std::string& path) {
                 if (path + ".part" == staged) std::filesystem::create_directories(staged);
                 return true;
             });
         },
         "存档文件读写失败", staged + ": " + std::strerror(EISDIR)},
    };
    enum class Way { Manual, Automatic, Backup };
    for (const Fault& fault : faults) {
        for (const Way way : {Way::Manual, Way::Automatic, Way::Backup}) {
            SCOPED_TRACE(fmt::format("{}, saved in the way {}", fault.what, static_cast<int>(way)));
            const Log::Capture log;
            fault.make();
            if (way == Way::Manual) {
                EXPECT_FALSE(ArchiveMgr::S->SaveArchive(0, "测试后", false));
                // The reason kept for the line on standard error at the system's end is in the player's words too.
                EXPECT_THAT(ArchiveMgr::S->LastSaveFailure(), testing::Not(testing::HasSubstr("basic_string")));
            }
            if (way == Way::Automatic) ArchiveMgr::S->AutoSave("测试后");
            if (way == Way::Backup) ArchiveMgr::S->SaveRestoredArchive();
            Player::Wait(0.1F);
            Files::SetGate({});
            Player::Until(way == Way::Backup ? "存档自动备份失败，原因：" + fault.told
                                             : fmt::format("测试后{}存档失败，原因：{}",
                                                           way == Way::Manual ? "手动" : "自动", fault.told));
            Player::Expect(way == Way::Backup ? "备用存档仍是上次的备份" : "第1个存档仍是上次存下的进度");
            Player::ExpectAbsent(PathConstant::GetArchiveParentFolderPath());
            EXPECT_TRUE(log.Contains(fault.logged)) << testing::PrintToString(log.errors);
            EXPECT_THAT(Changed(sound, ReadDisk()), testing::IsEmpty());
            CloseNotices();
            books.set_curnetsettingid(0);
            books.clear_gousidata();
            FinshBook::S->F_books.clear();
        }
    }
    EXPECT_TRUE(ArchiveMgr::S->SaveArchive(0, "", true));
}

namespace {

// Every file below the data folder, whatever its size, by path.
std::map<std::string, std::string> AllFiles() {
    std::map<std::string, std::string> files;
    const std::function<void(const std::string&)> walk = [&](const std::string& folder) {
        for (const std::string& name : Files::List(folder)) {
            const std::string path = folder + "/" + name;
            Files::IsFolder(path) ? walk(path) : void(files[path] = Files::Read(path).value_or(""));
        }
    };
    walk(PathConstant::GetArchiveParentFolderPath());
    return files;
}

}  // namespace

// A file too large to be a save is named. Of a game's files only the finished-book list may be that and still be
// given up, as a damaged one may: its bytes are kept aside, and until the player chooses nothing changes.
TEST(Saves, AnOverLargeFileIsNamedAndAnOverLargeListMayBeGivenUp) {
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(2);
    Setups::FinishBook();
    SaveAndQuit();
    const Contents sound = SlotFiles(0);
    const std::string huge(largestFile + 1, ' ');
    for (const char* file : {personFile, houseFile, recordFile, finishedFile}) {
        SCOPED_TRACE(file);
        Replace(PathConstant::GetArchiveSavePath(0), sound);
        Files::Write(SlotFile(0, file), huge);
        ArchiveMgr::S->RefreshTitle();
        const auto before = AllFiles();
        Player::Tap("继续游戏");
        if (file != std::string_view(finishedFile)) {
            Player::Until(fmt::format("第1个存档已损坏，无法读取。\n{}：文件过大", file));
            EXPECT_TRUE(OnTitle());
            EXPECT_TRUE(AllFiles() == before);
            CloseNotices();
            continue;
        }
        Player::Until("第1个存档的已完结作品清单过大，无法读取。");
        Player::Expect("原来的文件会另存一份");
        Player::Tap("btn_cancel");
        EXPECT_TRUE(AllFiles() == before);
        Player::Tap("继续游戏");
        Player::Wait(0.5F);
        Player::Tap("btn_ok");
        ASSERT_FALSE(OnTitle());
        EXPECT_TRUE(FinshBook::S->F_books.empty());
        EXPECT_TRUE(KeptList("archives_0") == huge);
        SaveAndQuit();
        EXPECT_THAT(FinshBook::ReadList(SlotFiles(0).at(finishedFile)), testing::Optional(testing::IsEmpty()));
        RemoveKeptLists();
    }
}

// Deleting a slot is one step: stopped at any file operation it leaves the slot whole or free, never damaged. What a
// deletion of an older version cut short left, a folder with neither a summary nor a person, is a free slot and is
// cleared quietly; with its person it is a game, listed from its files.
TEST(Saves, ASlotIsDeletedWhollyOrNotAtAllAndWhatADeletionLeftIsCleared) {
    Setups::StartSerial().NowZiShu = 0;
    SaveAndQuit();
    const Contents sound = SlotFiles(0);
    const std::string folder = PathConstant::GetArchiveSavePath(0);
    const auto reload = [] {
        Scene::Load(Scene::Name());
        Player::Wait(0.5F);
    };
    // A deletion takes a handful of file operations: one that never finishes fails here rather than loops for ever.
    constexpr int mostOperations = 200;
    for (int allowed = 0;; ++allowed) {
        ASSERT_LT(allowed, mostOperations) << "the slot was never deleted";
        SCOPED_TRACE(allowed);
        Replace(folder, sound);
        Files::SetGate([left = allowed](const std::string&) mutable { return left-- > 0; });
        ArchiveMgr::S->DeltArchive(0);
        Files::SetGate({});
        reload();
        Player::ExpectAbsent("已损坏");
        const Contents now = SlotFiles(0);
        if (now == sound) {
            EXPECT_TRUE(ArchiveMgr::S->archiveMsgs[0]);
            continue;
        }
        EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), 0);
        // Only a deletion stopped before the record was back loses it, which a deleted slot no longer needs.
        if (now == Contents{*sound.find(recordFile)}) break;
        EXPECT_THAT(now, testing::IsEmpty());
    }

    using Names = std::vector<const char*>;
    for (const Names& lost :
         {Names{summaryFile}, Names{summaryFile, personFile}, Names{summaryFile, personFile, houseFile}}) {
        SCOPED_TRACE(lost.size());
        Replace(folder, sound);
        for (const char* name : lost) Files::Remove(SlotFile(0, name));
        const Contents left = SlotFiles(0);
        reload();
        Player::ExpectAbsent("已损坏");
        if (lost.size() == 1) {
            EXPECT_EQ(ArchiveMgr::S->archiveMsgs[0].value().roleName, "墨小白");
            EXPECT_EQ(SlotFiles(0), left);
        } else {
            EXPECT_EQ(ArchiveMgr::S->FirstFreeSlot(), 0);
            EXPECT_EQ(SlotFiles(0), (Contents{*sound.find(recordFile)}));
        }
    }
}
