#include "flow/saves/ArchiveMgr.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <new>
#include <set>
#include <string_view>
#include <utility>

#include "app/Version.h"
#include "career/finished/FinshBook.h"
#include "engine/device/Application.h"
#include "engine/device/Desktop.h"
#include "flow/clock/Main.h"
#include "flow/saves/AccountFile.h"
#include "flow/saves/ArchiveOpPanel.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/RecordSnapshot.h"
#include "flow/saves/RestoreJournal.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/SaveTransfer.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "flow/saves/UntoldNotices.h"
#include "flow/title/MainMenuPanel.h"
#include "home/state/LevelUp.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/events/EventMgr.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(ArchiveMgr);

namespace {

using PathConstant::GetArchiveSavePath;

constexpr int backupNum = SlotFolder::backupSlot;
constexpr int firstGenerationSlot = 1;
constexpr float restoreSeconds = 3;
constexpr int ageBeforeFirstYear = 19;  // The year of the game date is the age less this.

void Warn(const std::string& text) {
    PanelMgr::Instance().OpenTipsHint("警告", text);
}

// What the five-second limit of an ending signal says should it end the game while the save that ends it goes into
// `slot`, and once that save is whole: whoever ended the game hears which game it was and whether the slot holds this
// hour or the last save's.
void TellTheLimit(int slot, bool saved) {
    const std::string folder = engine::Files::DataDir();
    const unsigned seconds = engine::Application::secondsToEnd;
    engine::Application::SayAtTheLimit(
        saved
            ? fmt::format("inkyears: 第{}个存档已经存好，但游戏在退出信号后{}秒内没能结束，已强行退出。存档文件夹：{}",
                          slot + 1, seconds, folder)
            : fmt::format("inkyears: 第{}个存档在退出信号后{}秒内没能存完，游戏已强行退出；下次启动时，"
                          "这个存档仍是上次存完的进度。存档文件夹：{}",
                          slot + 1, seconds, folder));
}

// What stopped a save, a deletion or a restore, twice over: in the player's words for the notice, and whole for the
// log, with the file and the system's own words, which is what a player who reports it sends. A save's own failures
// have player's words of their own; anything else is told on screen without a library's words.
struct Failure {
    std::string said;
    std::string cause;
};

Failure ReasonOf(const std::exception& error) {
    if (dynamic_cast<const SaveError*>(&error)) return {SlotFolder::ForPlayer(error.what()), error.what()};
    if (dynamic_cast<const std::bad_alloc*>(&error)) return {"内存不足", error.what()};
    return {"游戏内部出错", error.what()};
}

// The slot as the player knows it.
std::string SlotName(int archiveNum) {
    return archiveNum == backupNum ? std::string("备用存档") : fmt::format("第{}个存档", archiveNum + 1);
}

void ReportFailure(const std::string& what, const Failure& failure, const std::string& after) {
    constexpr int alignLeft = 1;
    Log::Error("{}{}", what, failure.cause);
    PanelMgr::Instance().OpenTipsHint(
        "警告", what + Text::Escape(failure.said) + "\n" + after + "\n请反馈给游戏制作组人员以获取帮助！", true,
        alignLeft);
}

// A full disk fails every save alike until space is freed, so it is told once for each slot, with what to do, and not
// at each automatic save that follows: a notice each time would stop play. A save the player asks for tells it again,
// and so does the next automatic one after it; once a save succeeds, the next failure is told anew.
std::set<int> diskFullTold;

void ReportSaveFailure(const std::string& what, const Failure& failure, int archiveNum, bool automatic) {
    const std::string kept = archiveNum == backupNum ? std::string("备用存档仍是上次的备份")
                                                     : fmt::format("{}仍是上次存下的进度", SlotName(archiveNum));
    if (!failure.cause.starts_with("磁盘空间不足")) return ReportFailure(what, failure, kept + "。");
    Log::Error("{}{}", what, failure.cause);
    if (!automatic) {
        diskFullTold.erase(archiveNum);
    } else if (!diskFullTold.insert(archiveNum).second) {
        return;
    }
    // The first line, with the system's own words and the file, is for the log; the player is told which folder's
    // disk to clear, and whatever the lines after it add.
    const std::string_view said = failure.said;
    const std::string_view added = said.substr(std::min(said.find('\n'), said.size()));
    constexpr int alignLeft = 1;
    PanelMgr::Instance().OpenTipsHint(
        "警告",
        fmt::format("{}磁盘空间不足，存档文件夹：\n{}{}\n{}，没有受损。\n请清理出一些磁盘空间，"
                    "下次存档时就会存下现在的进度；也可以清理之后保存并退出。",
                    what, Text::Escape(Files::DataDir()), Text::Escape(added), kept),
        true, alignLeft);
}

ArchiveMsg MakeSummary(int archiveNum) {
    return {.roleName = Role::Name,
            .saveTime = std::to_string(CGameTime::GetTimeStamp()),
            .isAutomatic = archiveNum,
            .archiveNum = archiveNum,
            .roleMoney = Main::Money(),
            .playTime = fmt::format("{}年{}月{}日", Main::Year(), Main::Moon, Main::Day),
            .title = CommonUtil::GetRoleTitleNameByFansNum(Role::Fans),
            .version = AppVersion()};
}

// A slot that lost its summary, or holds one that cannot be read, but none of its game, rebuilt from its files, which
// the next save writes anew. It was saved when its files were last written. A deleted slot keeps only its record, and
// stays free.
bool HoldsStateFiles(const std::string& folder) {
    return std::ranges::any_of(SlotFolder::stateFiles,
                               [&folder](const char* name) { return Files::Exists(folder + "/" + name); });
}

// With neither a summary nor a person a folder holds no game, only what a deletion cut short left.
void ClearLeftovers(const std::string& folder) {
    if (!HoldsStateFiles(folder) && !SlotFolder::IsMoved(folder)) return;
    try {
        SlotFolder::Delete(folder);
        Log::Info("已清除{}中残留的存档文件", folder);
    } catch (const SaveError& error) {
        Log::Error("无法清除{}：{}", folder, error.what());
    }
}

ArchiveMsg RebuildSummary(int archiveNum) {
    const std::string folder = GetArchiveSavePath(archiveNum);
    const std::optional<SlotVerdict> verdict = JudgeSlotFolder(folder);
    if (!verdict) throw SaveError(fmt::format("{}：文件缺失", SlotFolder::summaryFile));
    if (!verdict->unreadable.empty()) throw UnreadableError(verdict->unreadable);
    verdict->Require(SlotVerdict::Road::List);
    const RoleSaves& person = verdict->game->person;
    const std::optional<std::int64_t> written = SlotFolder::LastWritten(folder);
    Log::Info("第{}个存档的概要无法读取，已按存档文件补上", archiveNum + 1);
    return {.roleName = person.Name,
            .saveTime = written ? std::to_string(*written) : "",
            .isAutomatic = archiveNum,
            .archiveNum = archiveNum,
            .roleMoney = person.Money,
            .playTime = fmt::format("{}年{}月{}日", person.Age - ageBeforeFirstYear, person.Moon, person.Day),
            .title = CommonUtil::GetRoleTitleNameByFansNum(person.Fans),
            .version = ""};
}

// A backup that would be restored but for files changed outside the game, which is not damage.
struct ChangedOutside : SaveError {
    using SaveError::SaveError;
};

// The backup replaces a slot only when continuing would take it whole. Answers its summary, and the fault of its
// finished-book list, which the player may give up as when continuing; empty when there is none. A list too large
// to read is left out of `backup`, as continuing leaves it out, and `listTooLarge` says so.
std::pair<ArchiveMsg, std::string> CheckBackup(const SlotFolder::Contents& backup, bool listTooLarge) {
    const std::optional<SlotVerdict> verdict = JudgeSlot(backup, false);
    if (!verdict) throw SaveError(fmt::format("{}：文件缺失", SlotFolder::summaryFile));
    SlotVerdict asWritten = *verdict;
    asWritten.changed.clear();
    asWritten.Require(SlotVerdict::Road::Restore);
    if (!verdict->changed.empty()) throw ChangedOutside(SaveDigests::ChangedText(verdict->changed));
    if (listTooLarge) return {*verdict->summary, fmt::format("{}：文件过大", SlotFolder::finishedFile)};
    return {*verdict->summary, verdict->finishedListFault};
}

// The pen name of a slot's game, from its summary or else its person; none when neither can be read. Of the two, one
// that is not the file the save wrote is passed over, since it may be another game's.
std::optional<std::string> WriterOf(int archiveNum) {
    const std::string folder = GetArchiveSavePath(archiveNum) + "/";
    SlotFolder::Contents files;
    std::vector<const char*> names(SlotFolder::stateFiles.begin(), SlotFolder::stateFiles.end());
    names.insert(names.end(), {SlotFolder::summaryFile, SlotFolder::recordFile});
    for (const char* name : names) {
        try {
            if (Files::Exists(folder + name)) files[name] = SlotFolder::ReadFile(folder + name);
        } catch (const SaveError&) {
        }
    }
    const std::vector<std::string> changed = SaveDigests::Changed(files);
    const auto sound = [&](const char* name) { return files.contains(name) && std::ranges::count(changed, name) == 0; };
    const auto fromSummary = [&]() -> std::optional<std::string> {
        try {
            return StateJson::ReadSummary(files.at(SlotFolder::summaryFile)).roleName;
        } catch (const SaveError&) {
            return std::nullopt;
        }
    };
    const auto fromPerson = [&]() -> std::optional<std::string> {
        try {
            return StateJson::ReadPerson(files.at(SlotFolder::personFile)).Name;
        } catch (const SaveError&) {
            return std::nullopt;
        }
    };
    if (sound(SlotFolder::summaryFile)) {
        if (std::optional<std::string> name = fromSummary()) return name;
    }
    if (sound(SlotFolder::personFile)) {
        if (std::optional<std::string> name = fromPerson()) return name;
    }
    if (files.contains(SlotFolder::summaryFile)) {
        if (std::optional<std::string> name = fromSummary()) return name;
    }
    return files.contains(SlotFolder::personFile) ? fromPerson() : std::nullopt;
}

// A save as it stood at one moment: the files of its folder, the record still to encode, the summary still to seal,
// and the account's record, still to seal.
struct Snapshot {
    std::string folder;
    SlotFolder::Contents files;
    RecordSnapshot record;
    ArchiveMsg summary;
    std::string account;
};

// Takes the running game and the account at once. A save that would not load throws, and so never replaces one that
// does; the record is checked as it is encoded.
Snapshot TakeSnapshot(const std::string& folder, int archiveNum) {
    RoleDataModel& model = RoleDataModel::Instance();
    if (!model.RoleInfo) throw SaveError("角色对象为空！");
    model.GetRecordData().mutable_versionrecorddata()->set_lastupgradedversioncode(AppVersion());
    model.SaveJiaJuData(LevelUp::S->JiajuCurUpIdList, LevelUp::S->JiajuCurUpMaxJinduList);

    Snapshot save{folder, SavedGame::Capture().ToFiles(), RecordSnapshot(model), MakeSummary(archiveNum), {}};
    save.files[SlotFolder::summaryFile] = StateJson::Write(save.summary);
    save.files[SlotFolder::finishedFile] = StateJson::Write(FinshBook::S->F_books);
    // The record is judged once it is encoded, as the save is written.
    if (const std::optional<SlotVerdict> verdict = JudgeSlot(save.files, false, true)) {
        verdict->Require(SlotVerdict::Road::SaveOver);
    }
    std::optional<std::string> account = AccountFile::EncodeRecord(model.GetPublicData());
    if (!account) throw SaveError("账号数据有误");
    save.account = std::move(*account);
    return save;
}

// Encodes the record and seals the summary over the digests of the files, then writes the new set beside the old one
// and the account, and puts the folder in place last, in one step. Late in a career the record runs to megabytes, which
// is why it is encoded here and not in the step. A summary that could not be read at all is moved beside the slots
// first, and its new name answered.
std::optional<std::string> Write(const Snapshot& save) {
    SlotFolder::Contents files = save.files;
    files[SlotFolder::recordFile] = save.record.Encode();
    // Nothing is put in place that continuing would not take whole. The summary is sealed once the files are judged,
    // each file hashed once, and the seal made here is trusted as it is: the digests it lists are these very files'.
    const std::optional<SlotVerdict> verdict = JudgeSlot(files, false);
    if (!verdict) throw SaveError(fmt::format("{}：文件缺失", SlotFolder::personFile));
    verdict->Require(SlotVerdict::Road::SaveOver);
    files[SlotFolder::summaryFile] = SaveDigests::SealFiles(save.summary, files);
    // Nor does it replace what it could not read.
    const bool summaryInTheWay = SlotFolder::RequireReadable(save.folder, SlotFolder::summaryFile);
    std::optional<std::string> summaryAside;
    if (summaryInTheWay) summaryAside = SlotFolder::SetAsideSummary(save.folder);
    try {
        SlotFolder::Stage(files);
        if (!Files::Write(PathConstant::GetPublicDataPath(), AccountFile::Sealed(save.account))) {
            const SaveError failure(SlotFolder::LastFailure());
            SlotFolder::Unstage();
            throw failure;
        }
        // The folder was found readable above, with its summary in the way, if any, moved out of it.
        SlotFolder::Commit(save.folder, SlotFolder::Checked::Readable);
    } catch (const SaveError& error) {
        // A failed save leaves the slot as it was, with the summary it could not read.
        const std::string moved = PathConstant::GetArchiveParentFolderPath() + "/" + summaryAside.value_or("");
        if (!summaryAside || Files::Rename(moved, save.folder + "/" + SlotFolder::summaryFile)) throw;
        throw SaveError(fmt::format("{}\n无法读取的存档概要已移到：\nNewArchives/{}", error.what(), *summaryAside));
    }
    return summaryAside;
}

// Tells where a summary that could not be read has gone.
void TellSummaryAside(const std::optional<std::string>& aside) {
    if (!aside) return;
    Log::Info("无法读取的存档概要已移到{}", *aside);
    Warn(Text::Escape(fmt::format("存档概要（{}）无法读取，已按存档文件重新写好。\n原来的{}已移到：\nNewArchives/{}",
                                  SlotFolder::summaryFile, SlotFolder::summaryFile, *aside)));
}

// A save being written in the background, and what to tell of it once it is done.
struct BackgroundSave {
    std::string folder;
    int archiveNum = 0;
    std::string failed;                       // Leads the reason of a failure.
    std::string saved;                        // Logged on success.
    std::optional<Failure> failure;           // Set by the writer, before `written`.
    std::optional<std::string> summaryAside;  // Set by the writer, before `written`.
    std::atomic<bool> superseded = false;     // A newer save of the folder waits behind it, so it need not be written.
    std::atomic<bool> written = false;
};

// In the order they were handed over; kept across scene loads, so that a save made before a return to the title is
// still told of.
std::deque<std::shared_ptr<BackgroundSave>> pending;

// What was cut short in a slot that a start puts right.
enum class CutShort { Save, Restore, Download };

// What the player is told of a slot put right after a save cut short, a line each; none when nothing is worth a word.
// The lines of copies kept carry their names, since they are written down before the copies move.
std::vector<UntoldNotices::Notice> MendNotices(const std::string& slot, const SlotFolder::Mend& mend, CutShort what) {
    std::vector<UntoldNotices::Notice> lines;
    const std::string lead = slot + "上次保存到一半时游戏被关闭了，";
    const auto say = [&lines](std::string text) { lines.push_back({std::move(text), ""}); };
    const bool incomplete = !mend.kept.empty() && std::ranges::all_of(mend.kept, [](const SlotFolder::Kept& kept) {
        return kept.incomplete;
    });
    switch (mend.what) {
        case SlotFolder::Mended::Nothing:
            break;
        case SlotFolder::Mended::Saved:
            say(lead + "这次保存的游戏已经放好。");
            break;
        case SlotFolder::Mended::PutBack:
            say(lead + "已找回保存前的游戏。");
            break;
        case SlotFolder::Mended::Swapped:
            say(fmt::format("{}旁边留有另一份游戏，{}已换成其中保存得最晚的完整游戏：{}。", slot, slot, mend.whose));
            break;
        case SlotFolder::Mended::KeptAside:
            say(fmt::format("{}旁边留有{}，{}保持原样。", slot, incomplete ? "一份不完整的游戏" : "另一份游戏", slot));
            break;
    }
    // No save was cut short in the slot of a download or a restore, which tell apart what became of it.
    const bool saving = what == CutShort::Save;
    if (!saving) lines.clear();
    for (const SlotFolder::Kept& kept : mend.kept) {
        const std::string whose = kept.whose.empty() ? "" : fmt::format("（{}）", kept.whose);
        const std::string copy = kept.incomplete ? "不完整的那份游戏" : "另一份游戏" + whose;
        lines.push_back(
            {fmt::format("{}{}已另存为：\nNewArchives/{}", saving ? "" : slot + "的", copy, kept.name), kept.name});
    }
    return lines;
}

// What a restore tells, kept until the player has seen it: written down before the slot changes, it is true once the
// backup is in.
UntoldNotices::Notice RestoredNotice(const RestoreJournal::Entry& restore) {
    std::string whose = "。";
    try {
        const ArchiveMsg summary = StateJson::ReadSummary(restore.summary);
        whose = fmt::format("：\n{}，{}", summary.roleName, summary.playTime);
    } catch (const SaveError&) {
    }
    const int shown = restore.slot + 1;
    const std::string kept =
        restore.kept.empty() ? "" : fmt::format("\n原来的第{}个存档已另存为：\nNewArchives/{}", shown, restore.kept);
    return {fmt::format("第{}个存档已恢复为备用存档{}{}", shown, whose, kept), restore.kept};
}

// Where a kill cut a restore short, once its slot is put right: either the backup is in, and the restore's own notice
// tells it, or the slot holds what it held, whose copy is then no longer needed.
std::vector<UntoldNotices::Notice> SettleRestore(const RestoreJournal::Entry& restore, const std::string& slot) {
    const std::string folder = GetArchiveSavePath(restore.slot);
    const UntoldNotices::Notice restored = RestoredNotice(restore);
    if (Files::Read(folder + "/" + SlotFolder::summaryFile) == restore.summary) return {restored};
    UntoldNotices::Forget(restored);
    std::vector<UntoldNotices::Notice> lines{
        {fmt::format("{}上次恢复备用存档时游戏被关闭了，没有恢复，{}保持原样。", slot, slot), ""}};
    const std::string copy = PathConstant::GetArchiveParentFolderPath() + "/" + restore.kept;
    if (restore.kept.empty() || !Files::IsFolder(copy)) return lines;
    if (!SlotFolder::HoldSameGame(copy, folder)) {
        lines.push_back({fmt::format("恢复前另存的{}已另存为：\nNewArchives/{}", slot, restore.kept), restore.kept});
    } else if (!Files::Remove(copy)) {
        Log::Error("无法清除{}：{}", copy, Files::LastError());
    }
    return lines;
}

}  // namespace

void ArchiveMgr::Awake() {
    S = this;
}

void ArchiveMgr::Update() {
    SettleSaves(false);
}

void ArchiveMgr::SaveLater(const std::string& folder, int archiveNum, const std::string& failed, std::string saved) {
    try {
        Snapshot save = TakeSnapshot(folder, archiveNum);
        auto outcome = std::make_shared<BackgroundSave>();
        outcome->folder = folder;
        outcome->archiveNum = archiveNum;
        outcome->failed = failed;
        outcome->saved = std::move(saved);
        for (const auto& older : pending) older->superseded = older->superseded || older->folder == folder;
        pending.push_back(outcome);
        Files::InBackground(PathConstant::GetArchiveParentFolderPath(), [save = std::move(save), outcome] {
            try {
                if (!outcome->superseded) outcome->summaryAside = Write(save);
            } catch (const std::exception& error) {
                outcome->failure = ReasonOf(error);
            }
            outcome->written = true;
        });
    } catch (const std::exception& error) {
        ReportSaveFailure(failed, ReasonOf(error), archiveNum, true);
    }
}

void ArchiveMgr::SettleSaves(bool wait) {
    if (pending.empty()) return;
    if (wait) Files::FinishBackground();
    while (!pending.empty() && pending.front()->written) {
        const std::shared_ptr<BackgroundSave> outcome = pending.front();
        pending.pop_front();
        TellSummaryAside(outcome->summaryAside);
        if (outcome->failure) {
            ReportSaveFailure(outcome->failed, *outcome->failure, outcome->archiveNum, true);
        } else if (!outcome->superseded) {
            diskFullTold.clear();
            if (!outcome->saved.empty()) Log::Info("{}", outcome->saved);
        }
        if (pending.empty()) UpdateArchiveMsg();
    }
}

void ArchiveMgr::Start() {
    EventMgr::Instance().AddOneEvent(deleteEvent, this, [this](int archiveNum) {
        DeltArchive(archiveNum);
        if (ArchiveOpPanel::Instance) ArchiveOpPanel::Instance->Closed();
        RefreshTitle();
    });
    const std::vector<std::string> mended = MendInterrupted();
    for (int i = 0; i < slotCount; ++i) Files::MakeFolder(GetArchiveSavePath(i));
    UpdateArchiveMsg();
    CheckOldArchive();
    RefreshTitle();
    // Notices an earlier start wrote down and never showed come first.
    std::vector<std::string> notices = UntoldNotices::All();
    for (const std::string& notice : mended) {
        if (std::ranges::count(notices, notice) == 0) notices.push_back(notice);
    }
    if (!notices.empty()) {
        PanelMgr::Instance().OpenTipsHint("提示", Text::Escape(Utf8::Join(notices, "\n")), false, 0,
                                          UntoldNotices::Told);
    }
    WarnOfDamage();
}

// A save cut short between its steps is put right before anything reads the slots, and so is a download; then what
// either left unfinished is cleared. Each notice is written down as soon as its change is made, since a kill before
// the notice is shown would otherwise leave the player never told.
std::vector<std::string> ArchiveMgr::MendInterrupted() {
    std::vector<std::string> told;
    const bool downloading = SaveTransfer::WasInterrupted();
    const auto folderOf = [](int i) {
        return i == backupNum ? PathConstant::GetRestoredArchiveSavePath() : GetArchiveSavePath(i);
    };
    const std::optional<RestoreJournal::Entry> restoring = RestoreJournal::Read();
    bool restoreSettled = true;
    UntoldNotices::ForgetUnkept();
    for (int i = backupNum; i < slotCount; ++i) {
        const std::string folder = folderOf(i);
        const std::string slot = i == backupNum ? std::string("备用存档") : fmt::format("第{}个存档", i + 1);
        const bool download = downloading && i == SaveTransfer::downloadSlot;
        const bool restore = !download && restoring && restoring->slot == i;
        const CutShort cut = download ? CutShort::Download : restore ? CutShort::Restore : CutShort::Save;
        SlotFolder::Weighing weighing{.slot = i};
        // The backup was going in, whatever its save time.
        if (restore) weighing.goingIn = restoring->summary;
        for (int other = backupNum; other < slotCount; ++other) {
            if (other != i) weighing.copies.push_back(folderOf(other));
        }
        if (download) {
            if (std::optional<std::string> copy = SaveTransfer::KeptSlotCopy()) weighing.copies.push_back(*copy);
            weighing.intended = SaveTransfer::arrivedMark;
        }
        // A copy kept is told of before it moves, the rest once it is done.
        weighing.planned = [&](const SlotFolder::Mend& plan) {
            std::vector<UntoldNotices::Notice> kept = MendNotices(slot, plan, cut);
            std::erase_if(kept, [](const UntoldNotices::Notice& line) { return line.kept.empty(); });
            if (!kept.empty()) UntoldNotices::Keep(kept);
        };
        try {
            const SlotFolder::Mend mend = SlotFolder::MendInterrupted(folder, weighing);
            if (download && mend.what != SlotFolder::Mended::Nothing) Log::Info("{}：下载时被打断，已先整理好", folder);
            std::vector<UntoldNotices::Notice> lines = MendNotices(slot, mend, cut);
            if (restore) std::ranges::copy(SettleRestore(*restoring, slot), std::back_inserter(lines));
            if (lines.empty()) continue;
            UntoldNotices::Keep(lines);
            for (const UntoldNotices::Notice& line : lines) {
                told.push_back(line.text);
                Log::Info("{}", line.text);
            }
        } catch (const SaveError& error) {
            Log::Error("无法整理{}：{}", folder, error.what());
            told.push_back(
                fmt::format("{}上次{}时游戏被关闭了，整理{}失败：{}", slot, restore ? "恢复备用存档" : "保存到一半",
                            folder.substr(folder.find_last_of('/') + 1), SlotFolder::ForPlayer(error.what())));
            // Weighed again at the next start, as a restore.
            if (restore) restoreSettled = false;
        }
    }
    if (restoreSettled) RestoreJournal::End();
    if (std::optional<std::string> download = SaveTransfer::FinishInterrupted()) {
        Log::Info("{}", *download);
        told.push_back(std::move(*download));
    }
    std::vector<std::string> folders{PathConstant::GetRestoredArchiveSavePath()};
    for (int i = 0; i < slotCount; ++i) folders.push_back(GetArchiveSavePath(i));
    SlotFolder::ClearUnfinished(folders);
    return told;
}

void ArchiveMgr::UpdateArchiveMsg() {
    for (int i = 0; i < slotCount; ++i) {
        const std::string folder = GetArchiveSavePath(i);
        const std::string path = folder + "/" + SlotFolder::summaryFile;
        archiveMsgs[i].reset();
        damaged[i] = false;
        unreadable[i].clear();
        // A folder that cannot be read may hold anything, and is never free; a summary that cannot be is rebuilt.
        try {
            SlotFolder::RequireReadable(folder, SlotFolder::summaryFile);
        } catch (const UnreadableError& error) {
            Log::Error("无法读取第{}个存档：{}", i + 1, error.what());
            unreadable[i] = error.what();
            continue;
        }
        const bool summarised = Files::Exists(path);
        if (!summarised && !Files::Exists(folder + "/" + SlotFolder::personFile)) ClearLeftovers(folder);
        moved[i] = SlotFolder::IsMoved(folder);
        if (summarised) {
            try {
                archiveMsgs[i] = StateJson::ReadSummary(SlotFolder::ReadFile(path));
                continue;
            } catch (const SaveError& error) {
                Log::Error("无法读取{}：{}", path, error.what());
            }
        } else if (!Files::Exists(folder + "/" + SlotFolder::personFile)) {
            continue;
        }
        try {
            archiveMsgs[i] = RebuildSummary(i);
        } catch (const UnreadableError& error) {
            Log::Error("无法读取第{}个存档：{}", i + 1, error.what());
            unreadable[i] = error.what();
        } catch (const SaveError& error) {
            Log::Error("无法读取{}：{}", folder, error.what());
            damaged[i] = true;
            damage[i] = error.what();
        }
    }
}

void ArchiveMgr::RefreshTitle() {
    UpdateArchiveMsg();
    if (ArchivePanel::Instance && ArchivePanel::Instance->IsOpen()) ArchivePanel::Instance->UpdateArchive();
    if (MainMenuPanel::S) MainMenuPanel::S->InitBtnPos();
}

void ArchiveMgr::WarnOfDamage() const {
    std::vector<std::string> closed;
    std::vector<std::string> why;
    for (int i = 0; i < slotCount; ++i) {
        if (unreadable[i].empty()) continue;
        closed.push_back(std::to_string(i + 1));
        why.push_back(fmt::format("第{}个存档：{}", i + 1, SlotFolder::ForPlayer(unreadable[i])));
    }
    if (!closed.empty())
        Warn(fmt::format("第{}个存档无法读取，游戏不会改动或占用它。\n{}\n请检查存档文件夹的权限。",
                         Utf8::Join(closed, "、"), Text::Escape(Utf8::Join(why, "\n"))));
    std::vector<std::string> numbers;
    std::vector<std::string> reasons;
    std::optional<int> slot;
    for (int i = 0; i < slotCount; ++i) {
        if (!damaged[i]) continue;
        numbers.push_back(std::to_string(i + 1));
        reasons.push_back(fmt::format("第{}个存档：{}", i + 1, SlotFolder::ForPlayer(damage[i])));
        slot = i;
    }
    // One slot needs no number before its reason, and the backup's hint can name it.
    if (reasons.size() == 1) reasons[0] = SlotFolder::ForPlayer(damage[*slot]);
    if (numbers.size() > 1) slot.reset();
    if (!numbers.empty())
        Warn(fmt::format("第{}个存档已损坏，无法读取。\n{}\n其他存档不受影响。{}", Utf8::Join(numbers, "、"),
                         Text::Escape(Utf8::Join(reasons, "\n")), BackupHint(slot, "可以")));
}

std::string ArchiveMgr::BackupHint(std::optional<int> archiveNum, const std::string& lead) {
    ArchiveMsg backup;
    try {
        bool listTooLarge = false;
        const SlotFolder::Contents files = SlotFolder::Read(PathConstant::GetRestoredArchiveSavePath(), &listTooLarge);
        if (files.empty()) return "";
        backup = CheckBackup(files, listTooLarge).first;
    } catch (const SaveError&) {
        return "";
    }
    const std::string whose = fmt::format("{}，{}", backup.roleName, backup.playTime);
    const std::optional<std::string> writer = archiveNum ? WriterOf(*archiveNum) : std::nullopt;
    const std::string replaced = archiveNum ? fmt::format("第{}个存档", *archiveNum + 1) : "所选的存档";
    if (writer == backup.roleName)
        return Text::Escape(fmt::format("\n{}用「存档恢复」找回备用存档：\n{}", lead, whose));
    if (writer) {
        return Text::Escape(fmt::format("\n备用存档是另一位作者的游戏：\n{}\n{}用「存档恢复」恢复它，\n这会替换{}。",
                                        whose, lead, replaced));
    }
    return Text::Escape(fmt::format("\n{}用「存档恢复」换上备用存档：\n{}\n这会替换{}。", lead, whose, replaced));
}

std::optional<int> ArchiveMgr::NewestSlot() const {
    const auto savedAt = [this](int i) { return CommonUtil::ToInt64(archiveMsgs[i]->saveTime); };
    std::optional<int> newest;
    for (int i = 0; i < slotCount; ++i) {
        if (archiveMsgs[i] && (!newest || savedAt(i) > savedAt(*newest))) newest = i;
    }
    return newest;
}

// Every save of this generation writes the record, so a slot without one holds only what a move left.
bool ArchiveMgr::HoldsSavedGames() const {
    for (int i = 0; i < slotCount; ++i) {
        const bool saved = !moved[i] && Files::Exists(PathConstant::GetFileSavePathByIndex(i, SlotFolder::recordFile));
        if ((archiveMsgs[i] || damaged[i]) && saved) return true;
        // What a slot that cannot be read holds is not known, so its games may be saved ones.
        if (!unreadable[i].empty()) return true;
    }
    return Files::Exists(PathConstant::GetRestoredArchiveSavePath() + "/" + SlotFolder::summaryFile);
}

std::optional<int> ArchiveMgr::FirstFreeSlot() const {
    for (int i = 0; i < slotCount; ++i) {
        if (IsFree(i)) return i;
    }
    return std::nullopt;
}

// The first versions kept one save directly in the data folder. It moves into a slot, if one is free.
void ArchiveMgr::CheckOldArchive() {
    const std::string oldPerson = PathConstant::GetFileInPersistentPath(SlotFolder::personFile);
    const std::optional<int> slot = IsFree(firstGenerationSlot) ? firstGenerationSlot : FirstFreeSlot();
    if (!slot || !Files::Exists(oldPerson)) return;
    try {
        SlotFolder::Contents files = SlotFolder::Read(Files::DataDir());
        const RoleSaves person = StateJson::ReadPerson(files[SlotFolder::personFile]);
        // The writer's own name, money, date and title, as their next save would write them, not the title screen's.
        ArchiveMsg summary = MakeSummary(*slot);
        summary.roleName = person.Name;
        summary.roleMoney = person.Money;
        summary.playTime = fmt::format("{}年{}月{}日", person.Age - ageBeforeFirstYear, person.Moon, person.Day);
        summary.title = CommonUtil::GetRoleTitleNameByFansNum(person.Fans);
        files[SlotFolder::summaryFile] = StateJson::Write(summary);
        files[SlotFolder::movedMark] = "";
        SlotFolder::Replace(GetArchiveSavePath(*slot), files);
        SlotFolder::Empty(Files::DataDir());
    } catch (const SaveError& error) {
        Log::Error("旧存档迁移失败：{}", error.what());
    }
}

bool ArchiveMgr::SaveArchive(int archiveNum, const std::string& savePlace, bool isAuto) {
    const std::string failed = savePlace + (isAuto ? "自动存档失败，原因：" : "手动存档失败，原因：");
    const bool hasRole = RoleDataModel::Instance().RoleInfo.has_value();
    if (!hasRole || !IsSlot(archiveNum)) {
        lastSaveFailure = hasRole ? "存档索引不为0-5！" : "角色对象为空！";
        Warn("游戏" + failed + lastSaveFailure);
        return false;
    }
    SettleSaves(true);
    try {
        TellSummaryAside(Write(TakeSnapshot(GetArchiveSavePath(archiveNum), archiveNum)));
    } catch (const std::exception& error) {
        const Failure failure = ReasonOf(error);
        lastSaveFailure = failure.said;
        ReportSaveFailure("游戏版本" + AppVersion() + failed, failure, archiveNum, isAuto);
        return false;
    }
    lastSaveFailure.clear();
    diskFullTold.clear();
    UpdateArchiveMsg();
    return true;
}

void ArchiveMgr::AutoSave(const std::string& savePlace) {
    const std::string failed = savePlace + "自动存档失败，原因：";
    const bool hasRole = RoleDataModel::Instance().RoleInfo.has_value();
    if (!hasRole || !IsSlot(OpenArchiveNum)) {
        Warn("游戏" + failed + (hasRole ? "存档索引不为0-5！" : "角色对象为空！"));
        return;
    }
    SaveLater(GetArchiveSavePath(OpenArchiveNum), OpenArchiveNum, "游戏版本" + AppVersion() + failed, {});
}

bool ArchiveMgr::SaveBeforeTheEnd() {
    TellTheLimit(OpenArchiveNum, false);
    if (!SaveArchive(OpenArchiveNum, "保存并退出后", false)) return false;
    TellTheLimit(OpenArchiveNum, true);
    return true;
}

bool ArchiveMgr::QuitAndSave() {
    if (!SaveBeforeTheEnd()) return false;
    EventCenter::Call<EventDef::ClearPanelMgrDic>();
    CloseCreat::Back();
    Log::Info("退出");
    return true;
}

void ArchiveMgr::DeltArchive(int archiveNum) {
    if (!IsSlot(archiveNum)) return Log::Error("不能删除的存档");
    try {
        SlotFolder::Delete(GetArchiveSavePath(archiveNum));
    } catch (const SaveError& error) {
        ReportFailure("删除存档失败，原因：", ReasonOf(error), "出错的存档：" + SlotName(archiveNum));
    }
    UpdateArchiveMsg();
}

void ArchiveMgr::SaveRestoredArchive() {
    SaveLater(PathConstant::GetRestoredArchiveSavePath(), backupNum, "存档自动备份失败，原因：", "备用存档已更新。");
}

void ArchiveMgr::RestoreArchive(int shownNumber, Action restored) {
    RestoreBackup(shownNumber, false, std::move(restored));
}

// A finished-book list that cannot be read is given up only when the player has said so; the backup is read and
// checked again then.
void ArchiveMgr::RestoreBackup(int shownNumber, bool listGivenUp, Action restored) {
    using SlotFolder::finishedFile;
    const auto refuse = [](const char* reason) { PanelMgr::Instance().OpenFloatWindow(reason); };
    if (shownNumber < 1 || shownNumber > slotCount) return refuse("被恢复的存档编号应该为1~6之间！");
    const std::string folder = PathConstant::GetRestoredArchiveSavePath();
    SlotFolder::Contents backup;
    ArchiveMsg summary;
    std::string listFault;
    bool listTooLarge = false;
    try {
        backup = SlotFolder::Read(folder, &listTooLarge);
        if (backup.empty() && !listTooLarge) return refuse("目前还没有备用存档，恢复功能不可用！");
        std::tie(summary, listFault) = CheckBackup(backup, listTooLarge);
    } catch (const SaveError& error) {
        Log::Error("备用存档无法读取：{}", error.what());
        const char* state = dynamic_cast<const UnreadableError*>(&error)  ? "无法读取"
                            : dynamic_cast<const ChangedOutside*>(&error) ? "在游戏之外被改动过"
                                                                          : "已损坏";
        return Warn(fmt::format("备用存档{}，无法恢复。\n第{}个存档保持原样。\n{}", state, shownNumber,
                                Text::Escape(SlotFolder::ForPlayer(error.what()))));
    }
    if (!listFault.empty() && !listGivenUp) {
        const bool listThere = backup.contains(finishedFile);
        const char* state = listTooLarge ? "过大，无法读取" : listThere ? "已损坏" : "不见了";
        std::string kept;
        if (listTooLarge) kept = "，\n原来的文件会另存一份";
        if (listThere && !backup.at(finishedFile).empty()) kept = "，\n损坏的文件会另存一份";
        Log::Error("备用存档的{}", listFault);
        const std::string question =
            fmt::format("备用存档的已完结作品清单{}：\n{}，{}\n恢复到第{}个存档的话，清单将从空开始记录{}。", state,
                        summary.roleName, summary.playTime, shownNumber, kept);
        const auto goOn = [this, shownNumber, restored] { RestoreBackup(shownNumber, true, restored); };
        return PanelMgr::Instance().OpenCommonHint(Text::Escape(question), "提示", Lifetime(this).Guard(goOn), {},
                                                   "恢复存档");
    }

    if (PutBackup(shownNumber, std::move(backup), !listFault.empty()) && restored) restored();
}

// What the slot held, and a damaged list that is given up, are set aside first; a failure takes the copies back and
// answers false.
bool ArchiveMgr::PutBackup(int shownNumber, SlotFolder::Contents backup, bool giveUpList) {
    using SlotFolder::finishedFile;
    const std::string slot = GetArchiveSavePath(shownNumber - 1);
    std::optional<std::string> slotKept;
    std::optional<std::string> listKept;
    const auto dropCopies = [&] {
        for (const auto& copy : {slotKept, listKept}) {
            if (copy) Files::Remove(PathConstant::GetArchiveParentFolderPath() + "/" + *copy);
        }
    };
    std::string setting = fmt::format("另存第{}个存档原来的文件", shownNumber);
    try {
        slotKept = SlotFolder::KeepFolderAside(slot);
        setting = fmt::format("另存备用存档损坏的{}", finishedFile);
        if (giveUpList && Files::Size(PathConstant::GetRestoredArchiveSavePath() + "/" + finishedFile) > 0) {
            listKept = SlotFolder::KeepAside(PathConstant::GetRestoredArchiveSavePath(), finishedFile);
            Log::Info("备用存档的已完结作品清单已另存为{}", *listKept);
        }
    } catch (const SaveError& error) {
        dropCopies();
        Log::Error("{}失败：{}", setting, error.what());
        Warn(fmt::format("{}失败，\n备用存档没有恢复，第{}个存档保持原样。\n{}", setting, shownNumber,
                         Text::Escape(SlotFolder::ForPlayer(error.what()))));
        return false;
    }
    if (giveUpList) {
        backup[finishedFile] = StateJson::Write(std::vector<FinshedBooks>{});
        // The summary vouches for the empty list in its place, as the next save would.
        std::string& summary = backup[SlotFolder::summaryFile];
        if (SaveDigests::IsSealed(summary)) summary = SaveDigests::Seal(summary, backup);
    }
    // A start after a kill from here on tells the restore, done or undone, and where the slot's game went.
    const RestoreJournal::Entry restore{shownNumber - 1, slotKept.value_or(""), backup[SlotFolder::summaryFile]};
    const UntoldNotices::Notice restored = RestoredNotice(restore);
    try {
        RestoreJournal::Begin(restore);
        UntoldNotices::Keep({restored});
        SlotFolder::Replace(slot, backup);
    } catch (const SaveError& error) {
        UntoldNotices::Forget(restored);
        dropCopies();
        RestoreJournal::End();
        ReportFailure("存档恢复失败，原因：", ReasonOf(error), fmt::format("第{}个存档保持原样。", shownNumber));
        return false;
    }
    RestoreJournal::End();
    RefreshTitle();
    StartRoutine(DoRestoreArchive(shownNumber, slotKept.value_or(""), restored));
    return true;
}

Routine ArchiveMgr::DoRestoreArchive(int shownNumber, std::string keptAs, UntoldNotices::Notice restored) {
    PanelMgr::Instance().OpenTipsHint("提示", fmt::format("正在恢复第{}个存档，请稍后...", shownNumber));
    co_await Seconds(restoreSeconds);
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    const std::string kept =
        keptAs.empty() ? "" : fmt::format("\n原来的第{}个存档已另存为：\nNewArchives/{}", shownNumber, keptAs);
    PanelMgr::Instance().OpenTipsHint(
        "提示", fmt::format("第{}个存档恢复成功，点击按钮退出游戏后重启即可查看恢复的存档！{}", shownNumber, kept),
        false, 0, [restored] {
            UntoldNotices::Forget(restored);
            engine::Desktop::Quit();
        });
}
