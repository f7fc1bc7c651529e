#include "career/summary/GameSummaryPanel.h"

REGISTER_COMPONENT(GameSummaryPanel);

void GameSummaryPanel::Init() {
    engine::NotBuilt();
}
