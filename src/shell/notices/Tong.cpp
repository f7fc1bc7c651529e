#include "shell/notices/Tong.h"

REGISTER_COMPONENT(Tong);

void Tong::Chuanru(std::vector<std::string>, std::vector<std::string>, int, bool, Action, NPCType) {
    engine::NotBuilt();
}

void Tong::Clseo() {
    engine::NotBuilt();
}
