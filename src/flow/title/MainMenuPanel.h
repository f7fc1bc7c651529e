#pragma once

#include "shell/panels/PanelBase.h"

// The title menu, at "Canvas/MainMenu". Entering a game removes it.
class MainMenuPanel : public PanelBase {
public:
    static inline Ref<MainMenuPanel> S;
    // Some slot held a save at the last set-up.
    static inline bool haveArchive = false;

    // Has the title figure play its scene once more, and offers to continue when there is a save, and otherwise a
    // new game. It may run any number of times.
    void InitBtnPos();

    void Awake() override;

private:
    Button trans_startGame = Bind("btn_startGame");
    Button trans_continueGame = Bind("btn_continueGame");
    Text tmp_bundleVersion = Bind("tmp_bundleVersion");
    Node txt_Test = Bind("txt_Test");
    Figure ske = Bind("ske");
};
