#pragma once

#include <string>

#include "engine/Engine.h"

// The news ticker: lines that cross the top of the main screen one by one while game time flows.
class MessageText : public Component {
public:
    static inline Ref<MessageText> S;

    void CreatMessage(const std::string& text);

    void Awake() override;
};
