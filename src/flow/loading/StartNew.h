#pragma once

#include <memory>

#include "engine/Engine.h"
#include "flow/saves/SavedGame.h"

// What the title's buttons do: begin a new game, or continue a saved one.
class StartNew : public Component {
public:
    static inline Ref<StartNew> S;

    // The buttons: continue the newest slot; a new game in the first free slot; the slot list.
    void GoaheadGame();
    void CheckSaves();
    void ManageSave();

    // Opens the comic, which ends in CreatNew: that makes the slot the one in play and opens character creation.
    void BeginNewGame(int archiveNum);
    void CreatNew(int archiveNum);

    // A slot's files and the account file as they were read when the player chose the slot, and what the one check
    // found in them. Every later step of continuing takes them from here, so that what was judged, and what the
    // player agreed to, is what is restored.
    struct Chosen {
        int archiveNum = 0;
        SlotFolder::Contents files;
        bool moved = false;
        bool listTooLarge = false;
        std::optional<std::string> account;  // None when there is no account file yet.
        bool accountChanged = false;
        SlotVerdict verdict;
    };

    // Continues a slot. When its files are missing or damaged the player is told, and nothing changes. A finished-book
    // list that cannot be read, a record that is not there at all, and files changed outside the game are the
    // player's to give up or go on with: the game goes on only once they choose to, and false is answered until then.
    bool EnterArchive(int archiveNum);
    // One step of that: restores the writer, the clock, the house, the draft, the serial and the finished-book list of
    // the slot chosen.
    void LoadSaves();
    // The slot chosen, when it is `archiveNum`; none otherwise.
    const Chosen* ChosenSlot(int archiveNum) const;
    // Gives up continuing after the choice, when a later step failed: back to the title, where the notice is shown,
    // before anything of the game is saved.
    static void BackToTitle(const std::string& notice);

    void Awake() override;
    void Start() override;

private:
    // The questions of continuing, from `step` on, each asked only when it applies, and then the game itself.
    enum class Step { Record, List, Changed, Enter };
    bool GoOn(std::shared_ptr<const Chosen> slot, Step step);
    void Enter(std::shared_ptr<const Chosen> slot);

    std::shared_ptr<const Chosen> chosen;
    static inline std::string noticeOnTitle;
};
