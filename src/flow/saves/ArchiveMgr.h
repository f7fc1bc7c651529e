#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "flow/saves/ArchiveMsg.h"

// Keeps the six save slots and the monthly backup.
class ArchiveMgr : public Component {
public:
    static constexpr int slotCount = 6;

    static inline Ref<ArchiveMgr> S;

    // Saving. A failure is shown to the player, with `savePlace` naming the moment, such as "购买家具后".
    bool SaveArchive(int archiveNum, const std::string& savePlace, bool isAuto);
    // Into the slot in play.
    void AutoSave(const std::string& savePlace);
    // Returns to the title once the save has succeeded.
    void QuitAndSave();
    // Writes the backup.
    void SaveRestoredArchive();

    // Points every reader and writer of state files at a slot.
    void FocusArchive(int archiveNum);
    void DeltArchive(int archiveNum);

    void Awake() override;

    int OpenArchiveNum = 0;                                        // The slot in play.
    std::array<std::optional<ArchiveMsg>, slotCount> archiveMsgs;  // None for an empty slot.
};
