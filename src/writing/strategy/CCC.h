#pragma once

#include "engine/Engine.h"

// The window in which two halves are combined into a strategy for the coming chapters.
class CCC : public Component {
public:
    static inline Ref<CCC> S;  // The open window.
    static constexpr const char* kTemplate = "Windows/Celue";

    void Awake() override;

    // The video's reward: takes every effect on offer and confirms.
    void ChoosedAllFunction();
};
