#pragma once

#include "engine/Engine.h"

struct SlotVerdict;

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

    // Continues a slot. When its files are missing or damaged the player is told, and nothing changes. A finished-book
    // list that cannot be read, and a record that is not there at all, are the player's to give up: the game goes on
    // only once they choose to, and false is answered until then.
    bool EnterArchive(int archiveNum);
    // One step of that: restores the writer, the clock, the house, the draft and the serial of the slot in play.
    void LoadSaves();

    void Awake() override;

private:
    // The last steps of continuing, once the slot has been checked: the finished-book list, and the rest.
    bool EnterWithList(int archiveNum, const SlotVerdict& verdict);
    void Enter(int archiveNum);
};
