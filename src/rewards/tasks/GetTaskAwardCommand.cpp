#include "rewards/tasks/GetTaskAwardCommand.h"

#include "engine/core/Log.h"

void GetTaskAwardCommand::Execute(const TaskSetting& /*setting*/) {
    engine::NotBuilt();
}
