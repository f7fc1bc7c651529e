/*
 * Registers the house row, whose behaviour all comes from GoodsRow.
 */
#include "home/shop/SingleBuyHouseView.h"

REGISTER_COMPONENT(SingleBuyHouseView);
