#pragma once

#include "engine/Engine.h"

// The plain settings window with its two volume sliders.
class Setting : public Component {
public:
    static inline Ref<Setting> S;
    static constexpr const char* kTemplate = "Windows/Settting";

    void Awake() override;
    // Opens the window, unless it is open. Closing it stores the volumes.
    void OpenSetting();

private:
    Node window;
};
