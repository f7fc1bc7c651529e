#pragma once

#include <string>

#include "engine/Engine.h"

// A speech bubble of the event scenes, which sizes itself to its text. See assets/Notices/WhisperBubble.qml.
class WhisperBubble : public Component {
public:
    // Shows the text in front of the bubble's siblings for so many seconds.
    void Whisper(float existTime, const std::string& content);
    // Hides it at once.
    void EndWhisper();

    void Update() override;

private:
    Vec2 TextBox(int bytes) const;

    Text fitterText = Bind("fitterText");
    Node fitterImage = node.Find("fitterImage");  // The background, if there is one.
    Vec2 offsetDistance{node.Number("paddingX"), node.Number("paddingY")};
    int characterCountThreshold = static_cast<int>(node.Number("characterCountThreshold", 10));
    float timer = 0;
};
