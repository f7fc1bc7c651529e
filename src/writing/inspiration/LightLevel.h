#pragma once

#include "writing/inspiration/LightChooseType.h"

// What a level of inspiration costs, and how it is put to the player.
struct LightLevel {
    // Null for None, or for a number that is no level.
    static const LightLevel* Of(LightChooseType type);
    // The inspiration that the serial's next chapter calls for, less its strategy's discount.
    static double ChapterNeed();

    // This level's share of a need; and that as a whole number, which is what is shown and taken.
    double RealNeed(double need) const;
    int Cost(double need) const;

    LightChooseType type;
    const char* label;
    const char* icon;
    float factor;
    int thinkingHours;
    int particles;
    const char* scoreHint;
    const char* timeHint;
};
