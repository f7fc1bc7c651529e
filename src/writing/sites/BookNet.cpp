#include "writing/sites/BookNet.h"

REGISTER_COMPONENT(BookNet);

void BookNet::Awake() {
    S = this;
}

void BookNet::Creat() {
    engine::NotBuilt();
}

void BookNet::ChangeNet(bool) {
    engine::NotBuilt();
}

void BookNet::CloseNet() {
    engine::NotBuilt();
}
