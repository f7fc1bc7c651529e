#include "rewards/statistics/AchievementManager.h"

#include "engine/core/Log.h"
#include "records/RoleDataModel.h"

AchievementManager& AchievementManager::Instance() {
    static AchievementManager instance;
    return instance;
}

void AchievementManager::ChangeProcess(TaskType /*type*/, const ProcessValue& /*value*/) {
    engine::NotBuilt();
}

const RoleData::AchievementData& AchievementManager::roleAchievement() const {
    const auto& role = RoleDataModel::Instance().RoleInfo;
    return role ? role->achievementdata() : RoleData::AchievementData::default_instance();
}

const RoleData::AchievementData& AchievementManager::publicAchievement() const {
    const auto& account = RoleDataModel::Instance().publicData;
    return account ? account->publicachievement().achievementdata() : RoleData::AchievementData::default_instance();
}

float AchievementManager::GetTaskProcess(TaskType /*type*/, const TaskSetting& /*setting*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return 0;
}
