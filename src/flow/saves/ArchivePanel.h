#pragma once

#include "shell/panels/PanelBase.h"

enum class ArichiveOpenType {
    OnGameStart = 0,  // On the title: enter, delete or begin a game.
    OnGameSave = 1,   // During play: save and quit.
};

// The list of the six save slots.
class ArchivePanel : public PanelBase {
public:
    void Init(ArichiveOpenType type);
};
