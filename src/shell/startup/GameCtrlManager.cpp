/*
 * Passes the wish to stop or restart time on to Main and reads the state back from Main's static
 * flag, keeping no copy of its own.
 */
#include "shell/startup/GameCtrlManager.h"

#include "engine/Engine.h"
#include "flow/clock/Main.h"

GameCtrlManager& GameCtrlManager::Instance() {
    static GameCtrlManager instance;
    return instance;
}

void GameCtrlManager::ControlTimeFlow(GameTimeFlow timeFlow) {
    const bool flows = timeFlow == GameTimeFlow::Flow;
    Log::Info("{}", flows ? "开启时间流逝" : "关闭时间流逝");
    // Without a Main the request is only logged.
    if (Main::S) Main::S->ChangeTimeFlowStatus(flows ? GameTimeFlow::Flow : GameTimeFlow::Stop);
}

GameTimeFlow GameCtrlManager::GetTimeFlowStatus() const {
    return Main::TimeFlow ? GameTimeFlow::Flow : GameTimeFlow::Stop;
}
