#include "flow/loading/StartNew.h"

REGISTER_COMPONENT(StartNew);

void StartNew::GoaheadGame() {
    engine::NotBuilt();
}

void StartNew::CheckSaves() {
    engine::NotBuilt();
}

void StartNew::ManageSave() {
    engine::NotBuilt();
}

void StartNew::CreatNew(int) {
    engine::NotBuilt();
}

void StartNew::LoadSaves() {
    engine::NotBuilt();
}

void StartNew::DeleteFile() {
    engine::NotBuilt();
}

void StartNew::Awake() {
    S = this;
}
