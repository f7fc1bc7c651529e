#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

PlayGameData RoleManager::GetPlayGameVipData(int /*gameId*/) {
    engine::NotBuilt();
    return {};
}

PlayGameData RoleManager::GetPlayGameProficientData(int /*gameId*/) {
    engine::NotBuilt();
    return {};
}

PlayGameData RoleManager::GetPlayGameVipDataByLevel(int /*gameId*/, int /*level*/) {
    engine::NotBuilt();
    return {};
}

PlayGameData RoleManager::GetPlayGameProficientDataByLevel(int /*gameId*/, const std::string& /*level*/) {
    engine::NotBuilt();
    return {};
}

std::vector<AwardData> RoleManager::CalcConsume(int /*gameId*/, const PlayGameData& /*vipData*/,
                                                const PlayGameData& /*strengthData*/) {
    engine::NotBuilt();
    return {};
}

AwardData RoleManager::CalcGameAward(int /*gameId*/, const PlayGameData& /*vipData*/,
                                     const PlayGameData& /*strengthData*/) {
    engine::NotBuilt();
    return {};
}

void RoleManager::PlayGame(int /*gameId*/, PlayGameData /*proficientData*/, PlayGameData /*vipData*/, int /*beiShu*/,
                           int /*additionalLight*/) {
    engine::NotBuilt();
}
