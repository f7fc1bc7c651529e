#pragma once

#include "shell/panels/PanelBase.h"

// Covers the screen while the game waits for a server, until EventDef::CloseLoadingPanel.
class LoadingPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Update() override;

private:
    Node img_spinner = Bind("img_spinner");
};
