#include "rewards/tasks/TaskManager.h"

#include "engine/core/Log.h"

TaskManager& TaskManager::Instance() {
    static TaskManager instance;
    return instance;
}

void TaskManager::HandleTaskByTaskType(TaskType /*type*/, bool /*isPublic*/) {
    engine::NotBuilt();
}

bool TaskManager::JudgeSingleTask(int /*taskId*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return false;
}

bool TaskManager::JudgeTaskAccomplishById(int /*taskId*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return false;
}

void TaskManager::AccomplishTask(int /*taskId*/, bool /*isPublic*/) {
    engine::NotBuilt();
}

std::vector<AwardData> TaskManager::GetTaskAwardData(const TaskSetting& /*setting*/) {
    engine::NotBuilt();
    return {};
}

ProcessData TaskManager::GetTaskProcess(const TaskSetting& /*setting*/) {
    engine::NotBuilt();
    return {};
}

TaskBigType TaskManager::GetTaskBigTypeById(int /*taskId*/) {
    engine::NotBuilt();
    return {};
}

const TaskSetting* TaskManager::FindNeareastNewComerTask() {
    engine::NotBuilt();
    return nullptr;
}

void TaskManager::InitTaskRedPoint(const RoleData::TaskData& /*tasks*/) {
    engine::NotBuilt();
}

void TaskManager::RedPointStatusChange(TaskBigType /*bigType*/, int /*taskId*/, bool /*on*/) {
    engine::NotBuilt();
}
