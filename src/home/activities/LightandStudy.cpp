#include "home/activities/LightandStudy.h"

REGISTER_COMPONENT(LightandStudy);

void LightandStudy::Awake() {
    S = this;
}

void LightandStudy::Init() {
    Level = 3;
}

void LightandStudy::CreatLAS(int /*openIndex*/) {
    engine::NotBuilt();
}

void LightandStudy::CloseJAS() {
    engine::NotBuilt();
}

void LightandStudy::CreatWorking() {
    engine::NotBuilt();
}

void LightandStudy::Double() {
    engine::NotBuilt();
}
