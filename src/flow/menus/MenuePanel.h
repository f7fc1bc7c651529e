#pragma once

#include "engine/Engine.h"
#include "shell/panels/PanelBase.h"

// The side menu, which slides in from the left edge: save and quit, the discussion board, the sites and the chat
// group. Menumanerge opens it once a scene and then slides it in and out.
class MenuePanel : public PanelBase {
public:
    void OnOpenIng() override;

    // Slide the menu in, or out; a second call reverses the slide from wherever the menu stands.
    void MenuOpen();
    void MenuClose();

    // Further pages that a control of the menu may lead to.
    void OpenTaskPanel();
    void OpenKnapsack();
    void OpenFinishedBooks();

    // How far the menu stands to the left of its open place.
    float MenuX() const { return menuX; }

    float moveSpeed = 1;  // Units the menu slides each frame, besides the frame's length.

    static constexpr float startX = -124;
    static constexpr float closedX = -100;
    static constexpr float openX = 0;

private:
    Routine Open();
    Routine Close();
    void PlaceMenu(float x);

    Button archiveBtn = Bind("Menu/QuitAndSave");
    Button gameMsgBtn = Bind("Menu/GameMsg");
    Button btn_netInfo = Bind("Menu/NetInfo");
    Button btn_joinQQ = Bind("Menu/AddQQ");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Node Menu = Bind("Menu");

    Vec2 openPlace;
    float menuX = startX;
    bool placed = false;
};
