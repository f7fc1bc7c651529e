#include "career/whispers/IWhisper.h"

void IWhisper::StartWhispers(Node, WhisperPace) {
    engine::NotBuilt();
}

void IWhisper::UpdateWhispers() {
    engine::NotBuilt();
}
