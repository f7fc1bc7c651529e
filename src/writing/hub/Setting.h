#pragma once

#include "engine/Engine.h"

// The plain settings window with its two volume sliders.
class Setting : public Component {
public:
    static inline Ref<Setting> S;
    static constexpr const char* kTemplate = "Windows/Settting";

    void Awake() override;
    void OpenSetting();
};
