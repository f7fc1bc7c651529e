/*
 * Holds its own HouseListing, from which InitShow and the click handler read everything, so Init
 * has to come before both of them.
 */
#pragma once

#include "home/shop/GoodsCell.h"
#include "home/shop/HouseListing.h"

// The shop's card for a house.
class SingleLevelHouseView : public GoodsCell {
public:
    void Init(const HouseSetting& house) { listing = HouseListing(house); }
    void InitShow() override;
    const HouseListing& Listing() const { return listing; }

private:
    void OnBtnClick() override;
    void ShowStatus() const;

    Image img_status = Bind("img_status");
    HouseListing listing;
};
