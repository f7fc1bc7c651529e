#pragma once

#include "engine/Engine.h"

// The scene script behind the house and furniture shop.
class BuyWinOpen : public Component {
public:
    static inline Ref<BuyWinOpen> S;

    void Awake() override;

    // Opens the window on a page: 0 has the houses and 2 the beds.
    void CreatBuyWin(int checkIndex);
    void CloseBuyWin();
    void RefreshHouses() {}
};
