#pragma once

#include <string>

#include "home/state/WorkProgress.h"
#include "shell/panels/SingleViewBase.h"

// What the cards of houses and of furniture share: a picture under a cover, a name and a price.
class GoodsCell : public SingleViewBase {
public:
    void OnOpenIng() override;
    // Draws the card as things stand now.
    virtual void InitShow() = 0;

protected:
    virtual void OnBtnClick() = 0;

    // Starts a drawing, with neither cover nor price.
    void ShowGoods(const std::string& name, const std::string& uiName) const;
    // What can be added to that. An empty price is not shown.
    void ShowLocked(const std::string& price) const;
    void ShowPrice(const std::string& price) const;
    void ShowCover(float share) const;
    void ShowProgress(WorkProgress progress) const;

private:
    Button btn = Bind("btn");
    Image img_icon = Bind("img_icon");
    Text txt_goodsName = Bind("txt_goodsName");
    Node trans_mask = Bind("trans_mask");
    Node trans_lock = Bind("trans_lock");
    Image img_process = Bind("img_process");
    Text txt_process = Bind("txt_process");
    Text UnlockedPrice = Bind("UnlockedPrice");
    Text LockedPrice = Bind("LockedPrice");
};
