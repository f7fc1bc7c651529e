#pragma once

#include "engine/Engine.h"

// The two volume sliders of the settings window.
class ShowSetttingPanel : public Component {
public:
    // The volume at a full slider.
    static constexpr float basicVoiceRate = 0.7F;

    static inline Ref<ShowSetttingPanel> S;

    // Stores the present volumes in the preferences.
    void SaveSetting();

    void Awake() override;

    Node A;      // The window. The sliders act while it exists.
    Slider Bgm;  // Music.
    Slider FBX;  // Voices and effects.
};
