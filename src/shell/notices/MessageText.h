#pragma once

#include <deque>
#include <string>

#include "engine/Engine.h"

// The news ticker: lines that cross the top of the main screen one by one while game time flows.
class MessageText : public Component {
public:
    static inline Ref<MessageText> S;

    void CreatMessage(const std::string& text);

    void Awake() override;
    void Update() override;

private:
    struct Line {
        Node node;
        float distance = 0;  // How far it travels before it is out of sight.
    };

    Node obj_background = Bind("obj_background");
    Node trans_txtParent = Bind("trans_txtParent");
    std::deque<Line> lines;
    float travelled = 0;  // By the first line.
};
