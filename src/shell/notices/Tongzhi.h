#pragma once

#include <string>

#include "engine/Engine.h"

// The toast on the top canvas: one short message that fades away.
class Tongzhi : public Component {
public:
    static inline Ref<Tongzhi> S;

    // The text is dropped while another toast is on screen.
    void CreatTongzhi(const std::string& text);

    void Awake() override;
    void Update() override;

private:
    Node toast;
    float existTimer = 0;  // Seconds left at full opacity.
};
