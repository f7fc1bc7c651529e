#include "rules/profile/Rank.h"

REGISTER_COMPONENT(Rank);

void Rank::Awake() {
    S = this;
    engine::NotBuilt();
}
