#pragma once

#include <string>

#include "engine/Engine.h"

// The writer's last three thoughts.
class ThinkandCom : public Component {
public:
    static inline Ref<ThinkandCom> S;

    // Appends a line, which may be blank, and drops the oldest.
    void Addthink(const std::string& think);

    void Awake() override;
};
