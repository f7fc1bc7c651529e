/*
 * Opens the row's cards, then takes the heading from the first setting; an empty row gets a blank
 * heading.
 */
#include "home/shop/SingleBuyFurnitureView.h"

#include "config/DataTable.h"

REGISTER_COMPONENT(SingleBuyFurnitureView);

void SingleBuyFurnitureView::OnOpenIng() {
    GoodsRow::OnOpenIng();
    txt_name.Set(settings.empty() ? "" : settings.front()->typeName);
}
