#pragma once

#include "engine/Engine.h"

struct CareerSetting;

// The character-creation screen. Its choices stay in the static fields, where the new role's set-up reads them.
class RoleCreat : public Component {
public:
    static inline int curGender = -1;  // 0 male, 1 female, -1 not chosen.
    static inline int curDifficulty = 0;
    static inline const CareerSetting* curCareer = nullptr;

    // Leaves for the title screen.
    void BackToMenu();
};
