#pragma once

#include "flow/saves/ArchiveMsg.h"
#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateFiles.h"
#include "writing/serial/TheUpdateingBookItem.h"

// The part of a game that lives in the scene's scripts rather than in the records.
struct SavedGame {
    // From the running game.
    static SavedGame Capture();
    // From a slot's files, touching nothing live. None when they hold no person; SaveError when any of them, the record
    // included, is damaged.
    static std::optional<SavedGame> Parse(const SlotFolder::Contents& files);
    // The game that JudgeSlot finds in the files, for a road that needs nothing else of them.
    static std::optional<SavedGame> ParseSlot(const SlotFolder::Contents& files, bool moved,
                                              bool withoutRecord = false);
    // Why the files' finished-book list cannot be read, such as "FinshLits.json：文件缺失"; empty when it can.
    static std::string FinishedListFault(const SlotFolder::Contents& files);

    // The state files.
    SlotFolder::Contents ToFiles() const;
    // Hands everything to the scripts of a fresh scene.
    void Restore() const;

    RoleSaves person;
    std::optional<HouseSaves> house;
    std::optional<CaogaoSaves> draft;
    std::optional<TheUpdateingBookItem> serial;
};

// What the one check of a slot's files found. Every road that takes or writes a game asks it: continuing and the slot
// list, the restore, the download, the upload, and each save before it is put in place.
struct SlotVerdict {
    SavedGame game;
    std::optional<ArchiveMsg> summary;  // None when it is missing or cannot be read; the list rebuilds it then.
    std::string summaryFault;           // Why it cannot be read, naming it; empty when it can or is missing.
    std::string finishedListFault;      // Why the finished-book list cannot be read; empty when it can.
    // The files that are not those the save wrote, by name (SaveDigests::Changed); empty also for a save from before
    // digests were kept. Only the player may go on with them as they are; every other road refuses them.
    std::vector<std::string> changed;

    // Throw, naming the file, unless the summary, or the list, can be read: a road that writes the files where a
    // slot lives needs the one, and a save also the other.
    void RequireSummary() const;
    void RequireList() const;
    // Throw, naming them, unless the files are those the save wrote.
    void RequireUnchanged() const;
};

// A game is taken whole or not at all. None when the files hold no game (neither a summary nor a person); SaveError,
// naming the file, when a file that the last save wrote is empty, missing, damaged or too large. A slot `moved` from
// the first-generation layout needs only its person, and may lack the finished-book list too. `withoutRecord` lets a
// slot that has no record at all pass, as one that an earlier version moved without the mark stands until its first
// save; its record then starts afresh, on the player's word.
std::optional<SlotVerdict> JudgeSlot(const SlotFolder::Contents& files, bool moved, bool withoutRecord = false);
// The same for the files of a folder, of which a finished-book list too large to read counts as one that cannot be.
std::optional<SlotVerdict> JudgeSlotFolder(const std::string& folder, bool withoutRecord = false);
