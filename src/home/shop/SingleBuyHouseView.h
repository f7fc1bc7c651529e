#pragma once

#include "home/shop/GoodsRow.h"
#include "home/shop/SingleLevelHouseView.h"

// One or two houses, side by side.
class SingleBuyHouseView : public GoodsRow<HouseSetting, SingleLevelHouseView> {};
