#pragma once

#include "home/shop/GoodsCell.h"
#include "home/state/JiajuList.h"

struct FurnitureSetting;

// The shop's card for one level of a kind of furniture.
class SingleLevelFurnitureView : public GoodsCell {
public:
    // How a piece stands for the player now.
    static FurnitureUnlockStatus StatusOf(const FurnitureSetting& piece);

    void Init(const FurnitureSetting& piece) { furnitureSetting = &piece; }
    void InitShow() override;

    const FurnitureSetting* furnitureSetting = nullptr;
    FurnitureUnlockStatus unlockStatus = FurnitureUnlockStatus::None;  // As last drawn.

private:
    void OnBtnClick() override;

    Text img_sold = Bind("img_sold");
    Text txt_function = Bind("txt_function");
    Node obj_onTheWay = Bind("obj_onTheWay");
};
