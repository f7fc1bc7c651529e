#pragma once

#include "home/shop/GoodsRow.h"
#include "home/shop/SingleLevelFurnitureView.h"

// One or two levels of a kind of furniture, under the kind's name.
class SingleBuyFurnitureView : public GoodsRow<FurnitureSetting, SingleLevelFurnitureView> {
public:
    void OnOpenIng() override;

private:
    Text txt_name = Bind("txt_name");
};
