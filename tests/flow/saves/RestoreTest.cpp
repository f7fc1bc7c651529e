#include "../FlowTest.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/StateJson.h"

using namespace FlowTest;
using namespace SlotFolder;
using testing::HasSubstr;

namespace {

// Every file under the save folders, set aside ones included, by its path there.
using Disk = std::map<std::string, std::string>;

void ReadInto(Disk& disk, const std::string& folder, const std::string& prefix) {
    for (const std::string& name : Files::List(folder)) {
        const std::string path = folder + "/" + name;
        if (Files::IsFolder(path)) {
            ReadInto(disk, path, prefix + name + "/");
        } else {
            disk[prefix + name] = Files::Read(path).value();
        }
    }
}

Disk ReadDisk() {
    Disk disk;
    ReadInto(disk, PathConstant::GetArchiveParentFolderPath(), "");
    return disk;
}

void WriteDisk(const Disk& disk) {
    const std::string root = PathConstant::GetArchiveParentFolderPath();
    for (const std::string& name : Files::List(root)) Files::Remove(root + "/" + name);
    for (const auto& [path, bytes] : disk) Files::Write(root + "/" + path, bytes);
    ArchiveMgr::S->RefreshTitle();
}

// The paths whose bytes differ, or that only one of the two holds.
std::vector<std::string> Differences(const Disk& one, const Disk& other) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : one) {
        if (!other.contains(path) || other.at(path) != bytes) paths.push_back(path);
    }
    for (const auto& [path, bytes] : other) {
        if (!one.contains(path)) paths.push_back(path);
    }
    return paths;
}

// The files of one folder of the disk, by name.
Disk FolderOf(const Disk& disk, const std::string& folder) {
    Disk files;
    for (const auto& [path, bytes] : disk) {
        if (path.starts_with(folder + "/")) files[path.substr(folder.size() + 1)] = bytes;
    }
    return files;
}

// The one entry of the disk whose path starts so, or "" when there is none.
std::string OnlyOne(const Disk& disk, const std::string& start) {
    std::set<std::string> found;
    for (const auto& [path, bytes] : disk) {
        if (path.starts_with(start)) found.insert(path.substr(0, path.find('/', start.size())));
    }
    EXPECT_LE(found.size(), 1U) << start;
    return found.empty() ? "" : *found.begin();
}

const std::string emptyList = StateJson::Write(std::vector<FinshedBooks>{});

// 墨小白, with a finished book and a serial, in slot 1 and the backup; 墨大白 in slot 2; slot 3 free.
Disk TwoWriters() {
    Setups::StartRole({.gender = 1});
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(2);
    Setups::FinishBook();
    Setups::StartSerial().NowZiShu = 0;
    ArchiveMgr::S->SaveRestoredArchive();
    SaveAndQuit();
    Setups::StartRole({.name = "墨大白", .slot = 1});
    SaveAndQuit();
    return ReadDisk();
}

enum class Answer { None, BackOut, GoOn };

struct Case {
    const char* what;
    int shown;                                     // The slot restored into, as the player counts.
    std::function<void(Disk&)> harm;               // Done to the disk first.
    std::function<bool(const std::string&)> disk;  // A gate of the file operations during the restore, or none.
    Answer answer = Answer::None;                  // To the question about the backup's finished-book list.
    const char* told;                              // What the player is told at the end, if anything.
    bool restored = false;
    bool slotKept = false;  // The slot's old files are set aside.
    bool listKept = false;  // The backup's damaged list is set aside.
};

// A full disk once `left` files have been set aside; the rest of the disk works.
std::function<bool(const std::string&)> FullAfter(int left) {
    return [left](const std::string& path) mutable {
        const size_t at = path.find(".replaced-");
        const bool aside = (at != std::string::npos && path.find('/', at) != std::string::npos) ||
                           path.find(".damaged-") != std::string::npos;
        return !aside || left-- > 0;
    };
}

}  // namespace

// Whatever a restore replaces is first set aside, byte for byte, and the player is told where; whatever keeps it from
// happening leaves every file as it was. A backup whose only fault is its finished-book list is restored with an
// empty one, when the player agrees.
TEST(Backup, ARestoreSetsAsideWhatItReplacesOrChangesNothing) {
    const Disk sound = TwoWriters();
    const auto emptied = [](const char* file) {
        return [file](Disk& disk) { disk[fmt::format("archives_0/{}", file)] = ""; };
    };
    const auto ofBackup = [](const char* file, std::optional<std::string> bytes) {
        return [file, bytes](Disk& disk) {
            const std::string path = fmt::format("restoredArchives/{}", file);
            bytes ? void(disk[path] = *bytes) : void(disk.erase(path));
        };
    };
    const std::string cutList = "[{\"Name\":";
    const std::string hugeList = "[" + std::string(largestFile, ' ') + "]";
    // Each file set aside is written and then renamed into place.
    const int secondSlotSetAside = 2 * static_cast<int>(FolderOf(sound, "archives_1").size());
    const std::vector<Case> cases{
        {"over a slot refused for its emptied record",
         1,
         emptied(recordFile),
         {},
         Answer::None,
         "原来的第1个存档已另存为",
         true,
         true},
        {"over another writer's whole game", 2, {}, {}, Answer::None, "原来的第2个存档已另存为", true, true},
        {"over a slot whose summary became a folder, which goes aside with what it holds",
         1,
         [](Disk& disk) {
             disk.erase(fmt::format("archives_0/{}", summaryFile));
             disk[fmt::format("archives_0/{}/笔记", summaryFile)] = "第二本书的提纲";
         },
         {},
         Answer::None,
         "原来的第1个存档已另存为",
         true,
         true},
        {"into a free slot", 3, {}, {}, Answer::None, "第3个存档恢复成功", true},
        {"into a deleted slot, which keeps only its record",
         2,
         [](Disk& disk) {
             std::erase_if(disk, [](const auto& file) {
                 return file.first.starts_with("archives_1/") && !file.first.ends_with(recordFile);
             });
         },
         {},
         Answer::None,
         "第2个存档恢复成功",
         true},
        {"of a damaged backup", 1, ofBackup(personFile, "{\"Na"), {}, Answer::None, "备用存档已损坏"},
        {"of a backup whose summary became a folder",
         1,
         [](Disk& disk) {
             disk.erase(fmt::format("restoredArchives/{}", summaryFile));
             disk[fmt::format("restoredArchives/{}/笔记", summaryFile)] = "第二本书的提纲";
         },
         {},
         Answer::None,
         "备用存档已损坏，无法恢复。\n第1个存档保持原样。\nArchiveMsg.json：是文件夹而不是文件"},
        {"on a full disk", 1, emptied(recordFile), FullAfter(0), Answer::None, "另存第1个存档原来的文件失败"},
        {"when the disk fills after one file", 2, {}, FullAfter(2), Answer::None, "另存第2个存档原来的文件失败"},
        {"when the slot cannot be written",
         2,
         {},
         [](const std::string& path) { return !path.ends_with("/staging"); },
         Answer::None,
         "存档恢复失败，原因：磁盘空间不足\n第2个存档保持原样。"},
        {"of a backup with a damaged list, backed out",
         2,
         ofBackup(finishedFile, cutList),
         {},
         Answer::BackOut,
         nullptr},
        {"of a backup with a damaged list, gone on with an empty one",
         2,
         ofBackup(finishedFile, cutList),
         {},
         Answer::GoOn,
         "原来的第2个存档已另存为",
         true,
         true,
         true},
        {"of a backup with a list too large to read, gone on with an empty one",
         2,
         ofBackup(finishedFile, hugeList),
         {},
         Answer::GoOn,
         "原来的第2个存档已另存为",
         true,
         true,
         true},
        {"of a backup with a lost list, gone on",
         1,
         ofBackup(finishedFile, std::nullopt),
         {},
         Answer::GoOn,
         "原来的第1个存档已另存为",
         true,
         true},
        {"of a backup with a damaged list, on a full disk", 2, ofBackup(finishedFile, cutList),
         FullAfter(secondSlotSetAside), Answer::GoOn, "另存备用存档损坏的FinshLits.json失败"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Disk before = sound;
        if (row.harm) row.harm(before);
        WriteDisk(before);
        bool restored = false;
        const auto restore = [&] { ArchiveMgr::S->RestoreArchive(row.shown, [&restored] { restored = true; }); };
        if (row.disk && row.answer == Answer::None) Files::SetGate(row.disk);
        restore();
        Files::SetGate({});
        if (row.answer != Answer::None) {
            Player::Until(fmt::format("恢复到第{}个存档的话，清单将从空开始记录", row.shown));
            const auto list = before.find("restoredArchives/FinshLits.json");
            Player::Expect(list == before.end() ? "备用存档的已完结作品清单不见了："
                           : std::cmp_greater(list->second.size(), largestFile)
                               ? "备用存档的已完结作品清单过大，无法读取："
                               : "备用存档的已完结作品清单已损坏：");
            Player::Expect("墨小白，1年1月1日");
            EXPECT_FALSE(restored);
            EXPECT_THAT(Differences(ReadDisk(), before), testing::IsEmpty());
            if (row.disk) Files::SetGate(row.disk);
            Player::Tap(row.answer == Answer::GoOn ? "btn_ok" : "btn_cancel");
            Files::SetGate({});
        }
        Player::Wait(4);
        if (row.told) Player::Until(row.told);
        EXPECT_EQ(restored, row.restored);

        const Disk after = ReadDisk();
        Disk expected = before;
        const std::string slot = fmt::format("archives_{}", row.shown - 1);
        const std::string slotKept = OnlyOne(after, slot + ".replaced-");
        const std::string listKept = OnlyOne(after, "restoredArchives-FinshLits.json.damaged-");
        EXPECT_EQ(!slotKept.empty(), row.slotKept);
        EXPECT_EQ(!listKept.empty(), row.listKept);
        if (row.restored) {
            for (const auto& [name, bytes] : FolderOf(before, slot)) {
                expected.erase(slot + "/" + name);
                if (!slotKept.empty()) expected[slotKept + "/" + name] = bytes;
            }
            Disk backup = FolderOf(before, "restoredArchives");
            if (row.answer == Answer::GoOn) {
                if (!listKept.empty()) expected[listKept] = backup[finishedFile];
                backup[finishedFile] = emptyList;
                // The summary vouches for the empty list, so that continuing does not ask about it.
                backup[summaryFile] = SaveDigests::Seal(backup[summaryFile], backup);
            }
            for (const auto& [name, bytes] : backup) expected[slot + "/" + name] = bytes;
            if (!slotKept.empty()) Player::Expect(slotKept);
            // What the restore tells waits beside the slots until the player has closed it.
            const auto notice = after.find("notices.untold");
            ASSERT_NE(notice, after.end());
            EXPECT_THAT(notice->second, testing::HasSubstr(fmt::format("第{}个存档已恢复为备用存档", row.shown)));
            expected[notice->first] = notice->second;
        }
        EXPECT_THAT(Differences(after, expected), testing::IsEmpty());
        CloseDialogs();
        PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::CommonHint));

        // The restored game continues, its list empty where it was given up, and without a question.
        if (row.restored) {
            ArchiveMgr::S->RefreshTitle();
            ASSERT_TRUE(StartNew::S->EnterArchive(row.shown - 1));
            EXPECT_EQ(Role::Name, "墨小白");
            SaveAndQuit();
        }
    }
}

// A notice of a damaged slot points to the backup only when the backup would be restored, and tells when it holds
// another writer's game, which would replace the slot. Telling changes no file.
TEST(Backup, TheDamageNoticePointsToTheBackupOnlyWhenItWouldBeRestored) {
    const Disk sound = TwoWriters();
    // New bytes for some files; none deletes one.
    const auto harm = [](std::vector<std::pair<std::string, std::optional<std::string>>> files) {
        return [files](Disk& disk) {
            for (const auto& [path, bytes] : files) bytes ? void(disk[path] = *bytes) : void(disk.erase(path));
        };
    };
    const std::string pointer = "可以用「存档恢复」";
    struct Row {
        const char* what;
        std::function<void(Disk&)> harm;
        std::optional<int> continued;  // The slot continued; none when the title starts anew.
        std::vector<std::string> told;
        std::vector<std::string> untold;
    };
    const std::vector<Row> rows{
        {"the same writer's whole backup",
         harm({{"archives_0/RoleDataModel", ""}}),
         0,
         {pointer + "找回备用存档：", "墨小白，1年1月1日"},
         {"另一位作者"}},
        {"another writer's whole backup",
         harm({{"archives_1/RoleDataModel", ""}}),
         1,
         {"备用存档是另一位作者的游戏：", "墨小白，1年1月1日", pointer + "恢复它，", "这会替换第2个存档。"},
         {"找回"}},
        {"a backup whose only fault is its list",
         harm({{"archives_0/HouseFile.json", ""}, {"restoredArchives/FinshLits.json", "[{"}}),
         0,
         {pointer + "找回备用存档："},
         {}},
        {"a backup whose only fault is a list too large to read",
         harm({{"archives_0/HouseFile.json", ""},
               {"restoredArchives/FinshLits.json", std::string(largestFile + 1, ' ')}}),
         0,
         {pointer + "找回备用存档："},
         {}},
        {"a damaged backup",
         harm({{"archives_0/RoleDataModel", ""}, {"restoredArchives/JsonPerson.json", "{"}}),
         0,
         {"第1个存档已损坏"},
         {"「存档恢复」"}},
        {"a backup without its record",
         harm({{"archives_0/RoleDataModel", ""}, {"restoredArchives/RoleDataModel", std::nullopt}}),
         0,
         {"第1个存档已损坏"},
         {"「存档恢复」"}},
        {"a slot whose writer cannot be told",
         harm({{"archives_0/ArchiveMsg.json", "?"}, {"archives_0/JsonPerson.json", "?"}}),
         0,
         {pointer + "换上备用存档：", "这会替换第1个存档。"},
         {"找回", "另一位作者"}},
        {"another writer's damaged list",
         harm({{"archives_1/FinshLits.json", "[{"}}),
         1,
         {"也可以取消，用「存档恢复」恢复它，", "这会替换第2个存档。"},
         {"找回"}},
        {"a damaged summary at the start",
         harm({{"archives_0/ArchiveMsg.json", "?"}, {"archives_0/RoleDataModel", ""}}),
         std::nullopt,
         {"第1个存档已损坏", pointer + "找回备用存档："},
         {}},
        {"two damaged summaries at the start",
         harm({{"archives_0/ArchiveMsg.json", "?"},
               {"archives_1/ArchiveMsg.json", "?"},
               {"archives_1/HouseFile.json", ""},
               {"archives_0/RoleDataModel", ""}}),
         std::nullopt,
         {"第1、2个存档已损坏", pointer + "换上备用存档：", "这会替换所选的存档。"},
         {"找回"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Disk before = sound;
        row.harm(before);
        WriteDisk(before);
        if (row.continued) {
            EXPECT_FALSE(StartNew::S->EnterArchive(*row.continued));
        } else {
            RoleDataModel::Clear();
            Scene::Load(Scene::Name());
        }
        Player::Until(row.told.front());
        for (const std::string& text : row.told) Player::Expect(text);
        for (const std::string& text : row.untold) Player::ExpectAbsent(text);
        EXPECT_TRUE(OnTitle());
        EXPECT_THAT(Differences(ReadDisk(), before), testing::IsEmpty());
        CloseDialogs();
        PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::CommonHint));
    }
}
