#include "home/state/HouseManage.h"

void HouseManage::CreatHouse() {
    engine::NotBuilt();
}

void HouseManage::Shengji() {
    engine::NotBuilt();
}

void HouseManage::InitFurniture() {
    engine::NotBuilt();
}

void HouseManage::CheckMod() {
    engine::NotBuilt();
}

void HouseManage::ShowSleepRole(bool /*sleep*/) {
    engine::NotBuilt();
}

void HouseManage::PetIdle() {
    engine::NotBuilt();
}

void HouseManage::PetStartRest() {
    engine::NotBuilt();
}

void HouseManage::PetSleepShow(bool /*sleep*/) {
    engine::NotBuilt();
}
