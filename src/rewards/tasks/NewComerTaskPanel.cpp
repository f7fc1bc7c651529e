#include "rewards/tasks/NewComerTaskPanel.h"

REGISTER_COMPONENT(NewComerTaskPanel);

void NewComerTaskPanel::Init(const TaskSetting& /*task*/) {
    engine::NotBuilt();
}
