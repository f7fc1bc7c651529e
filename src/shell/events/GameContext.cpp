#include "shell/events/GameContext.h"

void GameContext::MapBindings() {
    engine::NotBuilt();  // InitRoleCommand, GetTaskAwardCommand and InitUICommand, in this order.
}
