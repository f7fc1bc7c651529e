#pragma once

#include "engine/Engine.h"

// Opens and closes the side menu.
class Menumanerge : public Component {
public:
    static inline Ref<Menumanerge> S;
    // Game time stands still while this is set.
    static inline bool Open_Menu = false;

    // Slides the menu in, or out when it is open.
    void OpenMenu();

    void Awake() override;
};
