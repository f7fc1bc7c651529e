#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A save could not be read or written. The message is for the player.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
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

// Those of the files above that the folder holds. A file too large to be a save throws, naming it; only a finished-book
// list, which a game can go on without, is left out instead when `listTooLarge` is given, which then says so.
Contents Read(const std::string& folder, bool* listTooLarge = nullptr);
std::string ReadFile(const std::string& path);
// The file system's last error for the player, led by "磁盘空间不足" when the disk is full.
std::string LastFailure();
// Throws LastFailure unless the operation succeeded.
void Require(bool succeeded);

// Writes a new set beside the slots, and answers its folder; Commit then puts that in the place of `folder`.
std::string Stage(const Contents& contents);
void Commit(const std::string& folder);
void Replace(const std::string& folder, const Contents& contents);

// Where the file system cannot exchange two folders, a save steps the slot's folder aside as `<folder>.old` while
// the staged set moves in. What a kill between those steps left is put right: the staged game goes in when the slot
// folder is gone or empty and the staging holds it whole, else the game set aside goes back; and where the slot
// holds a whole game, the one aside is cleared. Nothing aside is deleted before the slot holds a whole game: beside a
// slot that does not, it is kept under a name of its own, as a restore keeps what it replaces.
enum class Mended { Nothing, Saved, PutBack, KeptAside };
struct Mend {
    Mended what = Mended::Nothing;
    std::string keptAs;  // The folder beside the slots, for KeptAside.
};
Mend MendInterrupted(const std::string& folder);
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

// A name beside the save folders that nothing holds yet: `base`, else `base-2`, `base-3` and so on, so that no copy
// set aside ever replaces an earlier one.
std::string FreeName(const std::string& base);

// Writes a file that is kept for the player, and reads it back: a copy that the disk did not keep throws, naming it.
void WriteKept(const std::string& path, const std::string& bytes);

// Copies a damaged file of the folder beside the save folders, where no save replaces it, and answers the copy's name.
std::string KeepAside(const std::string& folder, const char* name);
// Copies every file of a folder that holds a save into a new folder beside the save folders, where no save reaches,
// and answers that folder's name; none when it holds no save (a deleted slot keeps at most its record). The copy is
// written under an unfinished name and takes its own only once every file has read back, so that neither a failure
// nor a kill leaves a partial copy that looks kept.
std::optional<std::string> KeepFolderAside(const std::string& folder);

}  // namespace SlotFolder
