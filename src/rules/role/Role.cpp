#include "rules/role/Role.h"

#include "rules/manager/RoleManager.h"

REGISTER_COMPONENT(Role);

void Role::Awake() {
    S = this;
}

void Role::SetEnegy(int /*value*/) {
    engine::NotBuilt();
}

void Role::SetLight(int /*value*/) {
    engine::NotBuilt();
}

void Role::SetSkill(const Skills& /*skills*/) {
    engine::NotBuilt();
}

void Role::AddSkill(int /*index*/, int /*val*/) {
    engine::NotBuilt();
}

void Role::SubSkill(int /*index*/, int /*val*/) {
    engine::NotBuilt();
}

bool Role::AllSkillIsGreaterThanVal(int val) {
    RoleManager& rules = RoleManager::Instance();
    for (int i = 0; i < rules.GetFakeSkillCount(); ++i) {
        if (rules.GetFakeSkillVal(i) < val) return false;
    }
    return true;
}

int Role::JiangCount() {
    engine::NotBuilt();
    return 0;
}

int Role::CurSpeed() {
    engine::NotBuilt();
    return 0;
}

void Role::Init() {
    engine::NotBuilt();
}

void Role::CreatRole() {
    engine::NotBuilt();
}

void Role::CreaseLight() {
    engine::NotBuilt();
}

void Role::ChangeLight() {
    engine::NotBuilt();
}

void Role::UpdateSkill() {
    engine::NotBuilt();
}

void Role::ChangeEnergy() {
    engine::NotBuilt();
}
