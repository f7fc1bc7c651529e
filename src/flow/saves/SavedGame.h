#pragma once

#include "flow/saves/ArchiveMsg.h"
#include "flow/saves/SaveDigests.h"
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

// What the one check of a slot's files found, and what each road may do with them. Every road that takes or writes a
// game asks it, so that a rule is written once: continuing and the slot list, the restore, the download, the upload,
// the deletion, and each save before it is put in place.
struct SlotVerdict {
    enum class Road {
        Continue,      // Takes the game into play; a finished-book list that cannot be read, and files changed
                       // outside the game, are asked about.
        List,          // Shows the slot by its summary, or by one rebuilt from the game.
        Restore,       // The backup, copied into a slot; its list is asked about as when continuing.
        Upload,        // Sends the slot to the server, which lists it by its summary.
        DownloadInto,  // Puts what the server sent into a slot.
        Delete,        // Deletes the slot. It reads no game, so SlotFolder::Delete refuses only what cannot be read.
        SaveOver,      // A save's own files, judged before they replace the slot.
    };

    std::string unreadable;         // Why a folder or a file of the slot cannot be read, naming it; no road takes it.
    std::optional<SavedGame> game;  // None when `fault` or `unreadable` says why the game cannot be taken.
    std::string fault;              // Why the game cannot be taken, naming the file; empty when it can.
    std::optional<ArchiveMsg> summary;  // None when it is missing or cannot be read; the list rebuilds it then.
    std::string summaryFault;           // Why it cannot be read, naming it; empty when it can or is missing.
    std::string finishedListFault;      // Why the finished-book list cannot be read; empty when it can.
    bool moved = false;                 // Filled by the move from the first-generation layout, not saved since.
    bool hasRecord = false;
    // The files that are not those the save wrote, by name (SaveDigests::Changed); empty also for a save from before
    // digests were kept. Continuing asks whether to go on with them as they are; the other roads refuse them.
    std::vector<std::string> changed;

    // Why the road may not take the files, naming the file; empty when it may.
    std::string Refusal(Road road) const;
    // Throws the refusal as a SaveError.
    void Require(Road road) const;
};

// A game is taken whole or not at all. None when the files hold no game (neither a summary nor a person); a verdict
// with its fault, naming the file, when a file that the last save wrote is empty, missing, damaged or too large. A slot
// `moved` from the first-generation layout needs only its person, and may lack the finished-book list too.
// `withoutRecord` lets a slot that has no record at all pass, as one that an earlier version moved without the mark
// stands until its first save; its record then starts afresh, on the player's word.
std::optional<SlotVerdict> JudgeSlot(const SlotFolder::Contents& files, bool moved, bool withoutRecord = false);
// The same for the files of a folder, of which a finished-book list too large to read counts as one that cannot be. A
// summary that cannot be read at all (a folder, unreadable or too large) counts as a damaged one, which the list
// rebuilds. A folder or another file that cannot be read gives a verdict that is `unreadable`. `read`, when given,
// receives the files judged, so that a road which goes on with them reads the folder only once, and `listTooLarge`
// whether the finished-book list was left out of them for its size.
std::optional<SlotVerdict> JudgeSlotFolder(const std::string& folder, bool withoutRecord = false,
                                           SlotFolder::Contents* read = nullptr, bool* listTooLarge = nullptr);
