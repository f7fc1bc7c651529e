#pragma once

#include "shell/panels/PanelBase.h"

// The title menu, at "Canvas/MainMenu". Entering a game removes it.
class MainMenuPanel : public PanelBase {
public:
    static inline Ref<MainMenuPanel> S;
    // Some slot held a save at the last set-up.
    static inline bool haveArchive = false;

    // Sets the menu up, offering to continue when there is a save. It may run any number of times.
    void InitBtnPos();

    void Awake() override;
};
