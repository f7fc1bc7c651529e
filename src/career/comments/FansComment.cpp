#include "career/comments/FansComment.h"

REGISTER_COMPONENT(FansComment);

void FansComment::Awake() {
    s = this;
}

void FansComment::Init() {
    engine::NotBuilt();
}

void FansComment::ResetAllCom() {
    engine::NotBuilt();
}

void FansComment::ResetStrategyCom() {
    engine::NotBuilt();
}

void FansComment::AddRedBag() {
    engine::NotBuilt();
}

void FansComment::ShowTotalRedBag() {
    engine::NotBuilt();
}

void FansComment::ReceiveAllRedBag() {
    engine::NotBuilt();
}
