#include "shell/startup/GameCtrlManager.h"

#include "engine/Engine.h"

GameCtrlManager& GameCtrlManager::Instance() {
    static GameCtrlManager instance;
    return instance;
}

void GameCtrlManager::ControlTimeFlow(GameTimeFlow timeFlow) {
    const bool flows = timeFlow == GameTimeFlow::Flow;
    Log::Info("{}", flows ? "开启时间流逝" : "关闭时间流逝");
    engine::NotBuilt();  // Main::ChangeTimeFlowStatus
}

GameTimeFlow GameCtrlManager::GetTimeFlowStatus() const {
    engine::NotBuilt();  // Main::TimeFlow
    return GameTimeFlow::Stop;
}
