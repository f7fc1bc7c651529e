#pragma once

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
    // From the files of a slot or of the backup, as continuing or restoring takes them: a game is taken whole or not
    // at all. None when the folder holds no game; SaveError, naming the file, also when a file that the last save
    // wrote is empty or missing. A slot `moved` from the first-generation layout needs only its person, and is
    // otherwise read as Parse reads it. `withoutRecord` lets a slot that has no record at all pass, as one that an
    // earlier version moved without the mark stands until its first save; its record then starts afresh.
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
