#include "flow/saves/SlotFolder.h"

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "flow/saves/SavedGame.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

namespace SlotFolder {
namespace {

constexpr const char* unfinishedMark = ".part";
constexpr const char* notAFile = "是文件夹而不是文件";
constexpr const char* notAFolder = "不是文件夹";

std::string StagingFolder() {
    return PathConstant::GetArchiveParentFolderPath() + "/staging";
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

[[noreturn]] void RefuseUnreadable(const std::string& path) {
    throw UnreadableError(fmt::format("{}：{}", NameOf(path), LastFailure()));
}

// A slot is a folder in the save folder. Where either is something else, or the save folder is one the player may not
// enter, nothing of the slot can be read, nor told apart from a slot that is free: what stands there is named, and no
// save takes its place.
void RequireReachable(const std::string& folder) {
    const std::string parent = folder.substr(0, folder.find_last_of('/'));
    for (const std::string& path : {parent, folder}) {
        // A folder, as it nearly always is, is told by one look.
        if (!Files::IsFolder(path) && Files::Exists(path)) {
            throw UnreadableError(fmt::format("{}：{}", NameOf(path), notAFolder));
        }
    }
    if (Files::IsUnenterable(parent)) RefuseUnreadable(parent);
}

// A summary that reading cannot even begin on.
bool IsSummaryInTheWay(const std::string& path) {
    return Files::IsFolder(path) || Files::IsUnreadable(path);
}

bool HoldsGame(const std::string& folder) {
    const auto holds = [&folder](const char* name) { return Files::Exists(folder + "/" + name); };
    return holds(summaryFile) || std::ranges::any_of(stateFiles, holds);
}

// One copy of a slot's game that a start weighs: the slot's folder, the one stepped aside, or the staged set.
struct Copy {
    std::string path;
    bool holds = false;       // A game, or what may be one: a folder this user may not read.
    bool unreadable = false;  // Nothing of it can be judged.
    bool whole = false;       // As a save requires of the set it puts in place, its digests holding.
    bool piece = false;       // Files of a game without their summary, as a removal cut short leaves them.
    std::int64_t savedAt = 0;
    std::string whose;
    std::optional<int> slot;  // As its summary names it.
};

Copy Weigh(const std::string& path) {
    Copy copy{.path = path};
    if (!Files::Exists(path)) return copy;
    if (Files::IsUnreadable(path)) {
        copy.holds = copy.unreadable = true;
        return copy;
    }
    copy.holds = HoldsGame(path);
    if (!copy.holds) return copy;
    copy.piece = !Files::Exists(path + "/" + summaryFile);
    try {
        const std::optional<SlotVerdict> verdict = JudgeSlotFolder(path);
        if (!verdict) return copy;
        copy.whole = verdict->Refusal(SlotVerdict::Road::SaveOver).empty();
        if (verdict->summary) {
            copy.savedAt = CommonUtil::ToInt64(verdict->summary->saveTime);
            copy.whose = fmt::format("{}，{}", verdict->summary->roleName, verdict->summary->playTime);
            copy.slot = verdict->summary->archiveNum;
        }
    } catch (const SaveError&) {
        copy.whole = false;
    }
    return copy;
}

// Whether two folders hold the same game, file for file; the summaries, which differ between any two saves, first.
bool SameGame(const std::string& one, const std::string& other) {
    const auto summaryOf = [](const std::string& folder) { return Files::Read(folder + "/" + summaryFile); };
    if (!Files::IsFolder(other) || summaryOf(one) != summaryOf(other)) return false;
    try {
        return IsMoved(one) == IsMoved(other) && Read(one) == Read(other);
    } catch (const SaveError&) {
        return false;
    }
}

// Whether every entry of a copy that is not whole is a file that `other` holds the same; only what such a copy keeps
// of no other makes it worth keeping.
bool WithinGame(const std::string& piece, const std::string& other) {
    if (!Files::IsFolder(other)) return false;
    return std::ranges::all_of(Files::List(piece), [&](const std::string& name) {
        if (Files::IsFolder(piece + "/" + name)) return false;
        const std::optional<std::string> bytes = Files::Read(piece + "/" + name);
        return bytes && *bytes == Files::Read(other + "/" + name);
    });
}

// The copies kept earlier of this folder's game, by a restore or by an earlier start.
std::vector<std::string> KeptBefore(const std::string& folder) {
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    std::vector<std::string> kept;
    for (const std::string& name : Files::List(parent)) {
        if (name.starts_with(NameOf(folder) + ".replaced-") && !name.ends_with(unfinishedMark)) {
            kept.push_back(parent + "/" + name);
        }
    }
    return kept;
}

// Whether a copy that does not stay in the slot may go: it holds no game, is the same as one that stays, or is a
// staged set cut short as it was written. A copy that is not whole, as a removal cut short leaves it, goes where every
// file of it is one that stays.
bool MayGo(const Copy& copy, const Copy* stays, bool staged, const std::string& folder, const Weighing& weighing) {
    if (!copy.holds) return true;
    if (copy.unreadable) return false;
    if (staged && !copy.whole) return true;
    const bool part = copy.piece || !copy.whole;
    const auto same = [&copy, part](const std::string& other) {
        return other != copy.path && (part ? WithinGame(copy.path, other) : SameGame(copy.path, other));
    };
    if (stays && same(stays->path)) return true;
    return std::ranges::any_of(weighing.copies, same) || std::ranges::any_of(KeptBefore(folder), same);
}

// What becomes of a copy that leaves its place, decided before anything moves: kept beside the slots under a name
// fixed then, or removed.
struct Fate {
    std::string path;
    std::string keptAs;  // Empty when it is removed.
};

Fate KeptFate(const Copy& copy, const std::string& folder, Mend& mend) {
    std::vector<std::string> taken;
    for (const Kept& kept : mend.kept) taken.push_back(kept.name);
    const std::string name = FreeName(fmt::format("{}.replaced-{}", NameOf(folder), CGameTime::GetTimeStamp()), taken);
    mend.kept.push_back({name, copy.whose, copy.piece});
    return {copy.path, name};
}

std::optional<Fate> FateOf(const Copy& copy, const Copy* stays, bool staged, const std::string& folder,
                           const Weighing& weighing, Mend& mend) {
    if (!Files::Exists(copy.path)) return std::nullopt;
    if (MayGo(copy, stays, staged, folder, weighing)) return Fate{copy.path, ""};
    return KeptFate(copy, folder, mend);
}

void Carry(const std::optional<Fate>& fate) {
    if (!fate) return;
    if (fate->keptAs.empty()) return Require(Files::Remove(fate->path));
    // Renaming gives it its name in one step, without room on the disk.
    Require(Files::Rename(fate->path, PathConstant::GetArchiveParentFolderPath() + "/" + fate->keptAs));
}

// Whether the copy is the one that was going in, by the note it carries or by its summary.
bool Intended(const Copy& copy, const Weighing& weighing) {
    if (!weighing.intended.empty() && Files::Exists(copy.path + "/" + weighing.intended)) return true;
    return !weighing.goingIn.empty() && Files::Read(copy.path + "/" + summaryFile) == weighing.goingIn;
}

// The newest whole copy, or the intended one; on a tie the one in place goes before the staged set, and that before
// the one aside. None when no copy is whole.
const Copy* Newest(const std::vector<const Copy*>& copies, const Weighing& weighing) {
    const Copy* newest = nullptr;
    for (const Copy* copy : copies) {
        if (!copy->whole) continue;
        if (Intended(*copy, weighing)) return copy;
        if (!newest || copy->savedAt > newest->savedAt) newest = copy;
    }
    return newest;
}

// Whether a staged set may be the one that was moving into this slot: there is only one staging folder, and a set
// whose summary names another slot was that slot's, even where this slot too lacks its folder. A restore stages the
// backup, which names none, and a download the set that came, which its note marks.
bool MovingHere(const Copy& staged, const Weighing& weighing) {
    if (!weighing.slot || !staged.slot || *staged.slot == *weighing.slot || *staged.slot == backupSlot) return true;
    return !weighing.intended.empty() && Files::Exists(staged.path + "/" + weighing.intended);
}

// `atStart` weighs the staged set too, and only where the slot folder holds no game: the set is then the one that was
// moving into it, since only a save into that folder steps it aside, and a start puts it right before any other save
// stages anything. (An earlier version's start left an empty folder in its place.) A save into the folder weighs
// nothing, since it replaces what the slot holds: it only keeps what stands aside.
Mend Settle(const std::string& folder, bool atStart, const Weighing& weighing) {
    const std::string aside = folder + ".old";
    if (!Files::IsFolder(aside)) return {};
    if (Files::Exists(folder)) RequireReadable(folder);
    const Copy slot = Weigh(folder);
    const Copy old = Weigh(aside);
    std::optional<Copy> staged;
    if (atStart && !slot.holds && Files::IsFolder(StagingFolder())) staged = Weigh(StagingFolder());
    if (staged && !MovingHere(*staged, weighing)) staged.reset();
    std::vector<const Copy*> weighed{&slot};
    if (staged) weighed.push_back(&*staged);
    weighed.push_back(&old);
    const Copy* newest = atStart ? Newest(weighed, weighing) : &slot;
    // The whole of it is decided, and told, before the first step.
    Mend mend;
    const auto told = [&weighing, &mend] {
        if (weighing.planned) weighing.planned(mend);
    };
    if (newest == &slot || (!newest && slot.holds)) {
        const std::optional<Fate> fate = FateOf(old, &slot, false, folder, weighing, mend);
        mend.what = mend.kept.empty() ? Mended::Nothing : Mended::KeptAside;
        told();
        Carry(fate);
        return mend;
    }
    if (staged && newest == &*staged) {
        const std::optional<Fate> fate = FateOf(old, &*staged, false, folder, weighing, mend);
        mend.what = Mended::Saved;
        told();
        // The set goes in before the one aside moves, so that a kill in between leaves both for the next start.
        Require(Files::Remove(folder));
        Require(Files::Rename(staged->path, folder));
        Carry(fate);
        return mend;
    }
    // The one aside goes back, whole or not, once whatever else holds a game has been kept.
    std::optional<Fate> stagedFate;
    if (staged && !MayGo(*staged, newest, true, folder, weighing)) stagedFate = KeptFate(*staged, folder, mend);
    const std::optional<Fate> slotFate = FateOf(slot, newest, false, folder, weighing, mend);
    mend.what = slot.holds ? Mended::Swapped : Mended::PutBack;
    mend.whose = old.whose;
    told();
    Carry(stagedFate);
    Carry(slotFate);
    Require(Files::Remove(folder));
    Require(Files::Rename(aside, folder));
    return mend;
}

}  // namespace

std::string LastFailure() {
    if (Files::LastErrorIsDiskFull()) return "磁盘空间不足：" + Files::LastError();
    if (Files::LastErrorIsPermission()) return "没有权限：" + Files::LastError();
    return Files::LastError();
}

std::string ForPlayer(std::string failure) {
    constexpr std::string_view colon = "：";
    constexpr std::string_view plain = "存档文件读写失败";
    const std::string& data = Files::DataDir();
    if (!data.starts_with('/')) return failure;
    for (size_t at = failure.find(data); at != std::string::npos; at = failure.find(data, at)) {
        failure.erase(at, std::min(failure.find('\n', at), failure.size()) - at);
        if (std::string_view(failure).substr(0, at).ends_with(colon)) {
            at -= colon.size();
            failure.erase(at, colon.size());
        }
        if (at == 0 || failure[at - 1] == '\n') {
            failure.insert(at, plain);
            at += plain.size();
        }
    }
    return failure;
}

std::string TellLastFailure() {
    const std::string failure = LastFailure();
    Log::Error("{}", failure);
    return ForPlayer(failure);
}

void Require(bool succeeded) {
    if (!succeeded) throw SaveError(LastFailure());
}

std::string ReadFile(const std::string& path) {
    if (Files::Size(path) > largestFile) throw SaveError(NameOf(path) + "：文件过大");
    std::optional<std::string> bytes = Files::Read(path);
    Require(bytes.has_value());
    return std::move(*bytes);
}

Contents Read(const std::string& folder, bool* listTooLarge, std::string* summaryFault) {
    Contents contents;
    if (listTooLarge) *listTooLarge = false;
    if (summaryFault) summaryFault->clear();
    RequireReachable(folder);
    if (Files::IsUnreadable(folder)) RefuseUnreadable(folder);
    const auto take = [&](const char* name) {
        const std::string path = folder + "/" + name;
        if (!Files::Exists(path)) return;
        if (summaryFault && name == std::string_view(summaryFile)) {
            try {
                if (IsSummaryInTheWay(path)) throw SaveError(Files::IsFolder(path) ? notAFile : LastFailure());
                contents[name] = ReadFile(path);
            } catch (const SaveError& error) {
                *summaryFault = error.what();
                if (!summaryFault->starts_with(name)) *summaryFault = fmt::format("{}：{}", name, error.what());
            }
            return;
        }
        if (Files::IsUnreadable(path)) RefuseUnreadable(path);
        if (Files::IsFolder(path)) throw SaveError(fmt::format("{}：{}", name, notAFile));
        if (listTooLarge && name == std::string_view(finishedFile) && Files::Size(path) > largestFile) {
            *listTooLarge = true;
            return;
        }
        contents[name] = ReadFile(path);
    };
    for (const char* name : stateFiles) take(name);
    take(summaryFile);
    take(recordFile);
    return contents;
}

bool RequireReadable(const std::string& folder, const char* but) {
    RequireReachable(folder);
    if (Files::IsUnreadable(folder)) RefuseUnreadable(folder);
    for (const std::string& name : Files::List(folder)) {
        if ((!but || name != but) && Files::IsUnreadable(folder + "/" + name)) RefuseUnreadable(folder + "/" + name);
    }
    return but && IsSummaryInTheWay(folder + "/" + but);
}

std::string Stage(const Contents& contents) {
    const std::string staging = StagingFolder();
    Require(Files::Remove(staging));
    try {
        for (const auto& [name, bytes] : contents) Require(Files::Write(fmt::format("{}/{}", staging, name), bytes));
    } catch (const SaveError&) {
        Unstage();
        throw;
    }
    return staging;
}

void Commit(const std::string& folder, Checked checked) {
    try {
        if (checked != Checked::Readable) RequireReadable(folder);
        // Only a kill in this very folder's last save leaves it so, which a start has put right unless it came after.
        for (const Kept& kept : Settle(folder, false, {}).kept) {
            Log::Info("{}：上次保存到一半时被打断，保存前放在一旁的游戏已另存为{}", folder, kept.name);
        }
        Require(Files::ReplaceFolder(StagingFolder(), folder));
    } catch (const SaveError&) {
        Unstage();
        throw;
    }
    // What the exchange left there is the old set, which the new one replaced.
    if (Files::Exists(StagingFolder())) Unstage();
}

void Unstage() {
    if (!Files::Remove(StagingFolder())) Log::Error("无法清除{}：{}", StagingFolder(), Files::LastError());
}

Mend MendInterrupted(const std::string& folder, const Weighing& weighing) {
    return Settle(folder, true, weighing);
}

bool HoldSameGame(const std::string& one, const std::string& other) {
    return Files::IsFolder(one) && HoldsGame(one) && SameGame(one, other);
}

void ClearUnfinished(const std::vector<std::string>& folders) {
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const auto clear = [](const std::string& path) {
        if (!Files::Exists(path)) return;
        if (Files::Remove(path)) return Log::Info("已清除未写完的{}", path);
        Log::Error("无法清除{}：{}", path, Files::LastError());
    };
    clear(StagingFolder());
    for (const std::string& folder : folders) {
        // A deletion cut short: the player had chosen to delete what stepped aside.
        clear(folder + ".deleted");
        for (const std::string& name : Files::List(folder)) {
            if (name.ends_with(unfinishedMark)) clear(folder + "/" + name);
        }
    }
    for (const std::string& name : Files::List(parent)) {
        if (name.ends_with(unfinishedMark)) clear(parent + "/" + name);
    }
}

void Replace(const std::string& folder, const Contents& contents) {
    Stage(contents);
    Commit(folder);
}

void Empty(const std::string& folder) {
    // The summary goes first: without it the slot counts as empty.
    Require(Files::Remove(folder + "/" + summaryFile));
    for (const char* name : stateFiles) Require(Files::Remove(folder + "/" + name));
    Require(Files::Remove(folder + "/" + movedMark));
}

void Delete(const std::string& folder) {
    // The folder steps aside whole, and only its record comes back; renaming needs no room on the disk.
    const std::string aside = folder + ".deleted";
    RequireReadable(folder);
    Require(Files::Remove(aside));
    if (!Files::Exists(folder)) return Require(Files::MakeFolder(folder));
    Require(Files::Rename(folder, aside));
    Require(Files::MakeFolder(folder));
    if (Files::Exists(aside + "/" + recordFile)) {
        Require(Files::Rename(aside + "/" + recordFile, folder + "/" + recordFile));
    }
    Require(Files::Remove(aside));
}

std::optional<std::int64_t> LastWritten(const std::string& folder) {
    std::optional<std::int64_t> last;
    const auto see = [&](const char* name) {
        if (const std::optional<std::int64_t> time = Files::ModifiedSeconds(folder + "/" + name)) {
            last = std::max(last.value_or(*time), *time);
        }
    };
    for (const char* name : stateFiles) see(name);
    see(recordFile);
    return last;
}

bool IsMoved(const std::string& folder) {
    return Files::Exists(folder + "/" + movedMark);
}

std::optional<std::string> KeepFolderAside(const std::string& folder) {
    RequireReadable(folder);
    if (!HoldsGame(folder)) return std::nullopt;
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string copy = FreeName(fmt::format("{}.replaced-{}", NameOf(folder), CGameTime::GetTimeStamp()));
    const std::string unfinished = fmt::format("{}/{}{}", parent, copy, unfinishedMark);
    // Each copy is read back, since nothing else will look at it until the player needs it.
    const auto copied = [&](const std::string& name) {
        const std::string target = fmt::format("{}/{}", unfinished, name);
        const std::optional<std::string> bytes = Files::Read(folder + "/" + name);
        if (!bytes || !Files::Write(target, *bytes)) return false;
        if (Files::Read(target) == bytes) return true;
        throw SaveError(fmt::format("{}：另存的文件与原文件不同", name));
    };
    // A folder found among the files, such as a summary that became one, goes along with all it holds.
    const std::function<void(const std::string&)> copyAll = [&](const std::string& inside) {
        for (const std::string& name : Files::List(folder + inside)) {
            const std::string entry = inside + "/" + name;
            if (!Files::IsFolder(folder + entry)) {
                Require(copied(entry.substr(1)));
            } else {
                Require(Files::MakeFolder(unfinished + entry));
                copyAll(entry);
            }
        }
    };
    try {
        Require(Files::Remove(unfinished));
        copyAll("");
        Require(Files::Rename(unfinished, parent + "/" + copy));
    } catch (const SaveError&) {
        Files::Remove(unfinished);
        throw;
    }
    return copy;
}

std::string FreeName(const std::string& base, const std::vector<std::string>& taken) {
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const auto held = [&](const std::string& name) {
        return Files::Exists(parent + "/" + name) || Files::Exists(parent + "/" + name + unfinishedMark) ||
               std::ranges::count(taken, name) > 0;
    };
    std::string name = base;
    for (int again = 2; held(name); ++again) name = fmt::format("{}-{}", base, again);
    return name;
}

void WriteKept(const std::string& path, const std::string& bytes) {
    Require(Files::Write(path, bytes));
    if (Files::Read(path) != bytes) {
        throw SaveError(fmt::format("{}：另存的文件与原文件不同", path.substr(path.find_last_of('/') + 1)));
    }
}

std::optional<std::string> SetAsideSummary(const std::string& folder) {
    const std::string path = folder + "/" + summaryFile;
    if (!IsSummaryInTheWay(path)) return std::nullopt;
    const std::string aside =
        FreeName(fmt::format("{}-{}.unreadable-{}", NameOf(folder), summaryFile, CGameTime::GetTimeStamp()));
    // Renaming needs neither the right to read it nor room on the disk.
    Require(Files::Rename(path, PathConstant::GetArchiveParentFolderPath() + "/" + aside));
    return aside;
}

std::string KeepAside(const std::string& folder, const char* name) {
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    // An earlier copy of the same second is the player's too.
    const std::string copy = FreeName(fmt::format("{}-{}.damaged-{}", NameOf(folder), name, CGameTime::GetTimeStamp()));
    const std::optional<std::string> bytes = Files::Read(folder + "/" + name);
    Require(bytes.has_value());
    try {
        WriteKept(parent + "/" + copy, *bytes);
    } catch (const SaveError&) {
        Files::Remove(parent + "/" + copy);
        throw;
    }
    return copy;
}

}  // namespace SlotFolder
