#pragma once

#include "shell/panels/PanelBase.h"

// What the two cheat panels share: most buttons, and the energy refill. Outside debug mode such a panel closes as it
// opens. It leaves game time running, and its close button only hides it.
class CheatPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Update() override;

protected:
    virtual void BindOwnButtons() = 0;

    // Binds a button by name. BindCheat's acts only while a role is loaded, since the panel opens on the title too.
    void BindTool(const std::string& name, Action action);
    void BindCheat(const std::string& name, Action action);

private:
    void BindRoleButtons();
    void BindItemButtons();
    void OnGetStrength();

    Input input_getItemId = Bind("input_getItemId");
    Input input_getItemCount = Bind("input_getItemCount");
    Input input_loseItemId = Bind("input_loseItemId");
    Input input_loseItemCount = Bind("input_loseItemCount");

    bool addEnergy = false;
    float addEntergyTime = 0;  // Seconds shown since the refill was switched on.
};
