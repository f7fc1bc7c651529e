#include "rewards/knapsack/KnapsackPanel.h"

REGISTER_COMPONENT(KnapsackPanel);

void KnapsackPanel::Init() {
    engine::NotBuilt();
}
