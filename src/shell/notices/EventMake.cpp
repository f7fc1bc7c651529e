#include "shell/notices/EventMake.h"

REGISTER_COMPONENT(EventMake);

void EventMake::CreatTongzhi(const Pages&, const std::vector<std::string>&, int, bool, Action, NPCType) {
    engine::NotBuilt();
}

void EventMake::CreatTongzhi(const Pages&, const Pages&, const std::vector<std::string>&, int, bool, Action, NPCType) {
    engine::NotBuilt();
}

void EventMake::CreatEvent(int) {
    engine::NotBuilt();
}

void EventMake::Awake() {
    S = this;
}
