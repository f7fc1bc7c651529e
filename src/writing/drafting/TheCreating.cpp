#include "writing/drafting/TheCreating.h"

REGISTER_COMPONENT(TheCreating);

void TheCreating::Awake() {
    S = this;
}

void TheCreating::CreatNum() {
    engine::NotBuilt();
}

void TheCreating::CreatType(bool) {
    engine::NotBuilt();
}

void TheCreating::Creating(const std::string&, const std::string&) {
    engine::NotBuilt();
}

void TheCreating::TheNum() {
    engine::NotBuilt();
}

void TheCreating::Draft() {
    engine::NotBuilt();
}

void TheCreating::StartDraft() {
    engine::NotBuilt();
}

void TheCreating::TakeARest() {
    engine::NotBuilt();
}

void TheCreating::CreatingInfo() {
    engine::NotBuilt();
}

void TheCreating::ChargeMenu() {
    engine::NotBuilt();
}
