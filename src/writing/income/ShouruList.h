#pragma once

#include "engine/Engine.h"

// The overview of the milestones that the running serial has reached.
class ShouruList : public Component {
public:
    static inline Ref<ShouruList> S;
    static constexpr const char* kTemplate = "Windows/ShouruTJ";

    void Awake() override;
    void CreatList();
};
