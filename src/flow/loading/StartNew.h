#pragma once

#include "engine/Engine.h"

// What the title's buttons do: begin a new game, or continue a saved one.
class StartNew : public Component {
public:
    static inline Ref<StartNew> S;

    // The buttons: continue the newest slot; a new game in the first slot, by way of the comic; the slot list.
    void GoaheadGame();
    void CheckSaves();
    void ManageSave();

    // Makes the slot the one in play and opens character creation.
    void CreatNew(int archiveNum);
    // Restores the writer, the clock, the house, the draft and the serial from the focused slot's state files.
    void LoadSaves();
    // Deletes those files.
    void DeleteFile();

    void Awake() override;
};
