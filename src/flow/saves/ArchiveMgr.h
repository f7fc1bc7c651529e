#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/saves/ArchiveMsg.h"
#include "flow/saves/SlotFolder.h"
#include "flow/saves/UntoldNotices.h"

// Keeps the six save slots and the monthly backup. Slots count from 0 here, and from 1 on the screen.
class ArchiveMgr : public Component {
public:
    static constexpr int slotCount = 6;
    static constexpr const char* deleteEvent = "DeletArchiveEvent";  // Of EventMgr, with the slot.
    static inline Ref<ArchiveMgr> S;

    // Saving. A failure leaves the old save as it was and is shown to the player, with `savePlace` naming the moment,
    // such as "购买家具后". SaveArchive has written the files when it returns.
    bool SaveArchive(int archiveNum, const std::string& savePlace, bool isAuto);
    // Why the last SaveArchive failed; empty when it succeeded.
    const std::string& LastSaveFailure() const { return lastSaveFailure; }
    // Into the slot in play. The game is taken at once and written in the background, which any later use of the
    // save folder waits for; a failure is shown on a later frame.
    void AutoSave(const std::string& savePlace);
    // Saves the slot in play as the game ends; false when it failed. Meanwhile the five-second limit of an ending
    // signal (engine::Application::SayAtTheLimit) names the slot, and says whether it holds this hour or its last
    // save's.
    bool SaveBeforeTheEnd();
    // Returns to the title once that save has succeeded; false when it failed.
    bool QuitAndSave();

    // Writes the backup, as AutoSave does; and copies it into the slot that the player knows as `shownNumber`, after
    // which the game quits. A backup whose only fault is its finished-book list is restored with an empty one when the
    // player agrees. Whatever the slot held is first set aside; when that fails, or the backup is damaged, nothing is
    // replaced and the player is told why. `restored` runs once the backup is in place.
    void SaveRestoredArchive();
    void RestoreArchive(int shownNumber, Action restored = {});
    // Where a notice of the damaged slot `archiveNum` may point to the backup, after `lead` ("可以"): only when the
    // backup would be restored, naming its game, and where that is another writer's, saying that it replaces the slot.
    // Without a slot it speaks of the one chosen. Empty when the backup would be refused.
    static std::string BackupHint(std::optional<int> archiveNum, const std::string& lead);

    void DeltArchive(int archiveNum);

    // Reads the summaries again; RefreshTitle also has the title and the slot list follow.
    void UpdateArchiveMsg();
    void RefreshTitle();
    // The slot saved last, the lowest on a tie; and the first that a new game may take.
    std::optional<int> NewestSlot() const;
    std::optional<int> FirstFreeSlot() const;
    // Whether a slot or the backup holds a game that a save of this generation wrote, and so the account file too.
    bool HoldsSavedGames() const;
    static bool IsSlot(int archiveNum) { return archiveNum >= 0 && archiveNum < slotCount; }

    void Awake() override;
    void Start() override;
    void Update() override;

    int OpenArchiveNum = 0;                                        // The slot in play.
    std::array<std::optional<ArchiveMsg>, slotCount> archiveMsgs;  // None for an empty or damaged slot.
    std::array<bool, slotCount> damaged{};                         // Neither its summary nor its game can be read.
    std::array<bool, slotCount> moved{};                           // SlotFolder::IsMoved.
    // Why the slot's folder or a file of it cannot be read, naming it; empty when it can. Such a slot is never free.
    std::array<std::string, slotCount> unreadable;

private:
    std::array<std::string, slotCount> damage;  // Why a damaged slot is, naming the file.
    std::string lastSaveFailure;

    void SaveLater(const std::string& folder, int archiveNum, const std::string& failed, std::string saved);
    // Tells how the saves in the background went, those that are written; `wait` waits for them all.
    void SettleSaves(bool wait);
    bool IsFree(int archiveNum) const {
        return !archiveMsgs.at(archiveNum) && !damaged.at(archiveNum) && unreadable.at(archiveNum).empty();
    }
    void CheckOldArchive();
    // Puts right what a kill between the steps of a save left, and answers what the player is told of it.
    static std::vector<std::string> MendInterrupted();
    void WarnOfDamage() const;
    void RestoreBackup(int shownNumber, bool listGivenUp, Action restored);
    bool PutBackup(int shownNumber, SlotFolder::Contents backup, bool giveUpList);
    // Tells the restore once it is in; `restored` is what a start tells of it until then.
    Routine DoRestoreArchive(int shownNumber, std::string keptAs, UntoldNotices::Notice restored);
};
