#include "flow/tutorial/NewGuideManager.h"

#include "engine/core/Log.h"

NewGuideManager& NewGuideManager::Instance() {
    static NewGuideManager instance;
    return instance;
}

void NewGuideManager::Init() {
    engine::NotBuilt();
}

void NewGuideManager::Updating() {
    engine::NotBuilt();
}

int NewGuideManager::CheckNewGuideStatus(NewGuideIdType) const {
    engine::NotBuilt();
    return 0;
}
