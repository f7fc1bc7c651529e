#include "rewards/tasks/TaskControlPanel.h"

REGISTER_COMPONENT(TaskControlPanel);

void TaskControlPanel::Init() {
    engine::NotBuilt();
}
