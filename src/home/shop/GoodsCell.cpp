/*
 * Draws a card in layers. A derived InitShow calls ShowGoods first, which hides the cover, lock
 * and prices, and then adds what the status needs; the other methods only add, so the order
 * matters.
 */
#include "home/shop/GoodsCell.h"

#include "shell/util/PathConstant.h"

void GoodsCell::OnOpenIng() {
    AddBtnListener(btn, [this] { OnBtnClick(); });
    InitShow();
}

void GoodsCell::ShowGoods(const std::string& name, const std::string& uiName) const {
    txt_goodsName.Set(name);
    img_icon.SetSprite(PathConstant::IconItemPath + uiName);
    txt_process.Set("");
    for (const Node part : {trans_mask, trans_lock, Node(UnlockedPrice), Node(LockedPrice)}) part.SetActive(false);
}

void GoodsCell::ShowLocked(const std::string& price) const {
    ShowCover(1);
    trans_lock.SetActive(true);
    LockedPrice.Set(price);
    LockedPrice.SetActive(!price.empty());
}

void GoodsCell::ShowPrice(const std::string& price) const {
    UnlockedPrice.Set(price);
    UnlockedPrice.SetActive(!price.empty());
}

// A share of 1 covers the whole picture. Work that is a quarter done gives 1 - 0.25, so three
// quarters stay covered.
void GoodsCell::ShowCover(float share) const {
    trans_mask.SetActive(true);
    img_process.SetFill(share);
}

void GoodsCell::ShowProgress(WorkProgress progress) const {
    ShowCover(1 - progress.Share());
    txt_process.Set(progress.Percent());
}
