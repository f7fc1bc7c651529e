#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

void RoleManager::SetLightPerChapter(int /*light*/) {
    engine::NotBuilt();
}

void RoleManager::ClearLightPerChapter() {
    engine::NotBuilt();
}

AwardData RoleManager::ReturnLightRecent10Chapter() {
    engine::NotBuilt();
    return {};
}

int RoleManager::ReturnLightWhenFinishBook(RoleData::FinishBookData& /*finishBookData*/, bool /*returnLight*/) {
    engine::NotBuilt();
    return 0;
}

std::vector<AwardData> RoleManager::GetThemeRewardDataByBookNetId(int /*bookNetId*/, float /*factors*/,
                                                                  RewardSituation /*situation*/) {
    engine::NotBuilt();
    return {};
}

AwardData RoleManager::GetFansRewardDataByBookNetId(int /*bookNetId*/, float /*factors*/,
                                                    RewardSituation /*situation*/) {
    engine::NotBuilt();
    return {};
}
