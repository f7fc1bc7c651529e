/*
 * Ties three commands to their events; they are function-local statics, so the pointers that the
 * listeners capture stay valid after MapBindings returns.
 */
#include "shell/events/GameContext.h"

#include "flow/loading/InitRoleCommand.h"
#include "flow/loading/InitUICommand.h"
#include "rewards/tasks/GetTaskAwardCommand.h"

void GameContext::MapBindings() {
    static InitRoleCommand initRole;
    static GetTaskAwardCommand getTaskAward;
    static InitUICommand initUI;
    RigsterEvent<EventDef::InitRole>(&initRole);
    RigsterEvent<EventDef::GetTaskReward>(&getTaskAward);
    RigsterEvent<EventDef::InitUI>(&initUI);
}
