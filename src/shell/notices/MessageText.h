#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"

// The news ticker: lines that cross the top of the main screen one by one while game time flows.
class MessageText : public Component {
public:
    static inline Ref<MessageText> S;

    void CreatMessage(const std::string& text);
    // The lines still to cross, the leading one first.
    std::vector<std::string> Lines() const;

    void Awake() override;
    void Update() override;

private:
    // A waiting line is only its text: it gets its node when it leads, since a long queue of nodes slows every walk of
    // the screen and they could not be seen anyway, beyond the strip's right edge.
    struct Line {
        std::string text;
        float distance = 0;  // How far it travels before it is out of sight.
        Node node;           // While it leads.
    };

    void ShowFirst();

    Node obj_background = Bind("obj_background");
    Node trans_txtParent = Bind("trans_txtParent");
    std::deque<Line> lines;
    float travelled = 0;  // By the first line.
};
