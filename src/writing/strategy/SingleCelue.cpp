/*
 * Fills a row with a combination, putting a placeholder for the effect until it is discovered.
 */
#include "writing/strategy/SingleCelue.h"

REGISTER_COMPONENT(SingleCelue);

void SingleCelue::Init(const Celus& combination) {
    Theme1.Set(combination.T1);
    Theme2.Set(combination.T2);
    Name.Set(combination.Name);
    Des.Set(combination.N1 ? combination.Des : "这两个策略的组合效果还不知道");
    node.SetFlag("known", combination.N1);
}
