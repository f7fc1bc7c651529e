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

    // The state files.
    SlotFolder::Contents ToFiles() const;
    // Hands everything to the scripts of a fresh scene.
    void Restore() const;

    RoleSaves person;
    std::optional<HouseSaves> house;
    std::optional<CaogaoSaves> draft;
    std::optional<TheUpdateingBookItem> serial;
};
