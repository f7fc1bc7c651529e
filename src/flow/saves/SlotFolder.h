#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A save could not be read or written. The message is for the player.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A folder or a file of a save that is there but that this user may not read, such as one copied from another account
// or left by a run with other rights. It is never taken for free, replaced or deleted.
struct UnreadableError : SaveError {
    using SaveError::SaveError;
};

// The files of a save slot or of the backup. A folder is only ever replaced as a whole, so that it holds either the
// old save or the new one, whatever happens. Failures throw SaveError.
namespace SlotFolder {

inline constexpr const char* summaryFile = "ArchiveMsg.json";
inline constexpr const char* personFile = "JsonPerson.json";
inline constexpr const char* houseFile = "HouseFile.json";
inline constexpr const char* draftFile = "DraftFile.json";
inline constexpr const char* serialFile = "UpdateFile.json";
inline constexpr const char* finishedFile = "FinshLits.json";
inline constexpr const char* recordFile = "RoleDataModel";
// Only first-generation saves have these.
inline constexpr const char* themeFile = "ThemeFile.json";
inline constexpr const char* scoreFile = "ScoerFile.json";
// Marks a slot that the move from the first-generation layout filled and that has not been saved since, so that it
// may lack what every later save writes, the record first. The next save of the slot leaves it out.
inline constexpr const char* movedMark = "MovedFromOldLayout";

inline constexpr std::array stateFiles{personFile, houseFile,    themeFile, draftFile,
                                       serialFile, finishedFile, scoreFile};

// File contents by name.
using Contents = std::map<std::string, std::string>;

// No file of a save is larger.
inline constexpr std::int64_t largestFile = 64 << 20;

// What a summary names as its slot in the backup.
inline constexpr int backupSlot = -1;

// Those of the files above that the folder holds. A file too large to be a save throws, naming it; only a finished-book
// list, which a game can go on without, is left out instead when `listTooLarge` is given, which then says so. A folder
// or file that cannot be read throws UnreadableError. When `summaryFault` is given, a summary that cannot be read at
// all (a folder, unreadable or too large) is left out instead and the reason put there, naming it, since the summary
// is rebuilt from the rest.
Contents Read(const std::string& folder, bool* listTooLarge = nullptr, std::string* summaryFault = nullptr);
std::string ReadFile(const std::string& path);
// UnreadableError, naming it, unless the folder and every entry of it, `but` aside, can be read: nothing of a folder is
// replaced or deleted that the game could not read first. Answers whether `but` is there but cannot be read as a file:
// a folder, or a file this user may not read.
bool RequireReadable(const std::string& folder, const char* but = nullptr);
// The file system's last error, led by "磁盘空间不足" when the disk is full and by "没有权限" when the rights of this
// user forbid it, then the file and the system's own words, which are the cause that a report needs.
std::string LastFailure();
// A failure's text as the player is told it. Each path below the data folder, with the system's words after it to the
// end of its line, is for the log alone and is left out: "没有权限：<path>: <words>" reads "没有权限", and a line that
// held nothing else reads "存档文件读写失败".
std::string ForPlayer(std::string failure);
// LastFailure in the player's words, having logged it whole. On the main thread only, as the log is.
std::string TellLastFailure();
// Throws LastFailure unless the operation succeeded.
void Require(bool succeeded);

// Writes a new set beside the slots, and answers its folder; Commit then puts that in the place of `folder`, which
// RequireReadable must pass first. A folder that a kill left aside of it is first kept beside the slots, unless it
// holds the slot's own game or none, so that the save replaces only what the slot holds. A caller that has itself just
// required the folder readable, and changed nothing in it since, says so with `checked`, and the folder is not listed
// and tested a second time.
std::string Stage(const Contents& contents);
enum class Checked { No, Readable };
void Commit(const std::string& folder, Checked checked = Checked::No);
void Replace(const std::string& folder, const Contents& contents);

// Where the file system cannot exchange two folders, a save steps the slot's folder aside as `<folder>.old` while
// the staged set moves in. What a kill between those steps left is put right at a start, and no copy of a game is
// deleted while it is the only one: of the slot, the folder aside and, where the slot folder holds no game, the staged
// set, the newest whole one (by its summary's save time) is the slot, and every other that holds a game is kept beside
// the slots under a name of its own, as a restore keeps what it replaces. Only a copy equal to one that stays, one that
// holds no game, or a staged set that is not whole (cut short as it was written) is removed; so is a copy that is not
// whole, as a removal of the one aside cut short leaves it, where each of its files is one that stays. Files of a game
// without their summary are no game: where they are kept, it is as an incomplete copy. Beside a slot where none
// is whole, the slot stays as it is, or, where it holds no game, the one aside goes back. Each step is one rename, in
// an order after which a kill leaves every game there for the next start to weigh again; the names of the copies to be
// kept are fixed before the first, so that their notice can be written down before they move.
enum class Mended { Nothing, Saved, PutBack, Swapped, KeptAside };
struct Kept {
    std::string name;         // The folder beside the slots.
    std::string whose;        // "墨小白，1年3月2日", from its summary; empty when that cannot be read.
    bool incomplete = false;  // Files of a game without their summary.
};
struct Mend {
    // Saved: the staged set went in; PutBack: the one aside did, where the slot held no game; Swapped: the one aside
    // went in and the slot's own game was kept; KeptAside: the slot stayed as it was, and what stood aside was kept.
    Mended what = Mended::Nothing;
    std::string whose;  // Of the game now in the slot, for Swapped.
    std::vector<Kept> kept;
};
struct Weighing {
    // Folders whose game counts as a copy that stays, such as the backup, the other slots and a download's copy of
    // what it replaced: a copy equal to one of them is removed rather than kept once more.
    std::vector<std::string> copies;
    // A file that marks the copy that was going in, whole, whatever its save time: a download's note.
    std::string intended;
    // The summary of the copy that was going in, whole, whatever its save time: a restore's backup.
    std::string goingIn;
    // The slot, as a summary names it (backupSlot for the backup): a staged set whose summary names another slot is
    // left to that one. Any set may be weighed where none is given.
    std::optional<int> slot;
    // Told what is about to be done, with the names of the copies to be kept fixed, before anything moves: what it
    // writes down then survives a kill at any step.
    std::function<void(const Mend&)> planned;
};
Mend MendInterrupted(const std::string& folder, const Weighing& weighing = {});
// Whether the first folder holds a game and the second the same one, file for file.
bool HoldSameGame(const std::string& one, const std::string& other);
// Clears what a failed save or a kill left: the staging folder, unfinished files and copies (`*.part`) beside the
// slots and in the given folders, and what a deletion of one of those folders stepped aside.
void ClearUnfinished(const std::vector<std::string>& folders);
// Clears the staging folder, after a save that failed before its set went in.
void Unstage();

// Deletes the summary and the state files. The record stays until the slot is written again.
void Empty(const std::string& folder);
// The same for a slot's own folder, in one step, so that a kill leaves the slot whole or empty.
void Delete(const std::string& folder);

// The last time that a file of the game in the folder, the summary aside, was written; none when it holds none.
std::optional<std::int64_t> LastWritten(const std::string& folder);

// Whether the folder holds a first-generation save that has not been saved since its move.
bool IsMoved(const std::string& folder);

// A name beside the save folders that nothing holds yet, nor is in `taken`: `base`, else `base-2`, `base-3` and so on,
// so that no copy set aside ever replaces an earlier one.
std::string FreeName(const std::string& base, const std::vector<std::string>& taken = {});

// Writes a file that is kept for the player, and reads it back: a copy that the disk did not keep throws, naming it.
void WriteKept(const std::string& path, const std::string& bytes);

// Moves a summary that cannot be read at all, a folder or a file this user may not read, beside the save folders, where
// no save replaces it, and answers its new name; none when the summary is not such a one.
std::optional<std::string> SetAsideSummary(const std::string& folder);

// Copies a damaged file of the folder beside the save folders, where no save replaces it, and answers the copy's name.
std::string KeepAside(const std::string& folder, const char* name);
// Copies every file of a folder that holds a save into a new folder beside the save folders, where no save reaches,
// and answers that folder's name; none when it holds no save (a deleted slot keeps at most its record). The copy is
// written under an unfinished name and takes its own only once every file has read back, so that neither a failure
// nor a kill leaves a partial copy that looks kept.
std::optional<std::string> KeepFolderAside(const std::string& folder);

}  // namespace SlotFolder
