#pragma once

#include "engine/Engine.h"

class MenuePanel;

// Opens and closes the side menu: save and quit, the discussion board, the sites and the chat group. It opens the
// menu once when the game scene loads and then only slides it.
class Menumanerge : public Component {
public:
    static inline Ref<Menumanerge> S;
    // Game time stands still while this is set. Each load of the game scene clears it, so that a menu left open
    // when the player went back to the title cannot freeze the next game.
    static inline bool Open_Menu = false;

    // Slides the menu in, or out when it is open.
    void OpenMenu();

    void Awake() override;
    void Start() override;

    float Speed = 6;  // Units the menu slides each frame, besides the frame's length.
    Ref<MenuePanel> menuePanel;

private:
    Routine OpenPanelWhenPoolsExist();
};
