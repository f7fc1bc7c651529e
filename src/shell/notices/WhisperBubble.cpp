#include "shell/notices/WhisperBubble.h"

REGISTER_COMPONENT(WhisperBubble);

void WhisperBubble::Whisper(float, const std::string&) {
    engine::NotBuilt();
}

void WhisperBubble::EndWhisper() {
    engine::NotBuilt();
}
