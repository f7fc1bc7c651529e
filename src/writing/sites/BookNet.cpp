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

int BookNet::HigestUser(int) {
    engine::NotBuilt();
    return {};
}

int BookNet::Money(int) {
    engine::NotBuilt();
    return {};
}

int BookNet::LightNeed(int) {
    engine::NotBuilt();
    return {};
}

double BookNet::Hotdes(int) {
    engine::NotBuilt();
    return {};
}

float BookNet::GetScoer(int, float) {
    engine::NotBuilt();
    return {};
}

int BookNet::GetNetSkillStarCount(int) {
    engine::NotBuilt();
    return {};
}

int BookNet::GetNetFitStarCount(int) {
    engine::NotBuilt();
    return {};
}

float BookNet::GetMoonCardPay(int) {
    engine::NotBuilt();
    return {};
}
