#include "shell/notices/MessageText.h"

REGISTER_COMPONENT(MessageText);

void MessageText::CreatMessage(const std::string&) {
    engine::NotBuilt();
}

void MessageText::Awake() {
    S = this;
}
