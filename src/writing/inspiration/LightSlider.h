#pragma once

#include "engine/Engine.h"

// The choice of how much inspiration goes into the next chapter.
class LightSlider : public Component {
public:
    static inline Ref<LightSlider> S;
    static constexpr const char* kTemplate = "Windows/LightCost";

    void Awake() override;

    // Opens the window, unless it is open.
    void CreatSlider();
    // Repeats the last choice for one chapter, or opens the window when inspiration is short.
    void LightAutoCost();
    // Closes the window, if it is open, and lets game time go on.
    void Close();
};
