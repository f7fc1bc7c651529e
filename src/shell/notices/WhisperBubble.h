#pragma once

#include <string>

#include "engine/Engine.h"

// A speech bubble of the event scenes, which sizes itself to its text.
class WhisperBubble : public Component {
public:
    // Shows the text in front of the bubble's siblings for so many seconds.
    void Whisper(float existTime, const std::string& content);
    // Hides it at once.
    void EndWhisper();
};
