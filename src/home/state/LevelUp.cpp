#include "home/state/LevelUp.h"

REGISTER_COMPONENT(LevelUp);

void LevelUp::Awake() {
    S = this;
}

void LevelUp::HouseUp() {
    engine::NotBuilt();
}

void LevelUp::JiaUp() {
    engine::NotBuilt();
}

void LevelUp::HouseFinsh() {
    engine::NotBuilt();
}

void LevelUp::JiajuFinsh() {
    engine::NotBuilt();
}

void LevelUp::Fh() {
    engine::NotBuilt();
}

void LevelUp::Fj() {
    engine::NotBuilt();
}

int LevelUp::GetHouseMaxJindu() const {
    engine::NotBuilt();
    return 0;
}

int LevelUp::GetJiajuMaxJindu(int /*settingId*/) const {
    engine::NotBuilt();
    return 0;
}
