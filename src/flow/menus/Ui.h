#pragma once

#include "engine/Engine.h"

// The older speed bar: three buttons, of which the chosen one is greyed.
class Ui : public Component {
public:
    static constexpr const char* kTemplate = "Windows/OldSpeedBar";

    void Awake() override;

    // Marks the chosen button: it alone is grey.
    void SetFocusBtn(Button button) const;

    Button OneTimes;
    Button TwoTimes;
    Button FoureTimes;
};
