#include "career/ceremony/E_Jiang.h"

REGISTER_COMPONENT(E_Jiang);

void E_Jiang::RefreshMoonCardRankList() {
    engine::NotBuilt();
}
