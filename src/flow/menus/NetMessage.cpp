#include "flow/menus/NetMessage.h"

REGISTER_COMPONENT(NetMessage);

void NetMessage::Creat() {
    engine::NotBuilt();
}

void NetMessage::Next() {
    engine::NotBuilt();
}

void NetMessage::Last() {
    engine::NotBuilt();
}

void NetMessage::Awake() {
    S = this;
}
