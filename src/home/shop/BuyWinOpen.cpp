#include "home/shop/BuyWinOpen.h"

REGISTER_COMPONENT(BuyWinOpen);

void BuyWinOpen::Awake() {
    S = this;
}

void BuyWinOpen::CreatBuyWin(int /*checkIndex*/) {
    engine::NotBuilt();
}

void BuyWinOpen::CloseBuyWin() {
    engine::NotBuilt();
}
