/*
 * Shows one shop offer and decides whether a tap may lead on to the purchase dialog. The fixed
 * part, from the settings, is drawn once on opening, while ShowByData can be called again after a
 * purchase.
 */
#include "rewards/goldfinger/GoldFingerShopSingleView.h"

#include "config/DataTable.h"
#include "rewards/goldfinger/GoldFingerPurchasePanel.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(GoldFingerShopSingleView);

using CommonUtil::ToInt32;

void GoldFingerShopSingleView::OnOpenIng() {
    AddBtnListener(btn_buy, [this] { OpenGoldFingerPurchasePanel(); });
    ShowByData();
    ShowBySetting();
}

void GoldFingerShopSingleView::ShowByData() {
    const int left = offer.TimesLeft();
    tmp_timesLeft.Set(left > 0 ? fmt::format("限购{}次", left) : "已售完");
    img_item.SetGrey(left == 0);
}

void GoldFingerShopSingleView::ShowBySetting() {
    tmp_num.Set("x" + offer.setting->itemCount);
    txt_name.Set(offer.goods->name);
    obj_jsz.SetActive(offer.Price() > 0);
    // A price of 0 reads as free and hides obj_jsz.
    txt_price.Set(offer.Price() > 0 ? offer.setting->price : "免费");
    img_item.SetSprite(PathConstant::IconItemPath + offer.goods->uiName);
    const TreasureSetting* treasure =
        offer.IsTreasure() ? DataTable::FindTreasureSetting(ToInt32(offer.goods->id)) : nullptr;
    // Rarity 0 stands for goods that are not a treasure, and for a treasure without a settings
    // row.
    node.SetNumber("rarity", treasure ? ToInt32(treasure->rarity) : 0);
}

void GoldFingerShopSingleView::OpenGoldFingerPurchasePanel() {
    PanelMgr& panels = PanelMgr::Instance();
    // Both refusals come before the dialog opens. The level check applies to treasures alone, as
    // other goods have no level to reach.
    if (offer.TimesLeft() == 0) return panels.OpenFloatWindow("该商品以达到今日购买上限~");
    if (offer.IsTreasure() && RoleManager::Instance().CheckIfTheTreasureReachedToMaxLevel(ToInt32(offer.goods->id))) {
        return panels.OpenFloatWindow("该圣遗物已达到最高等级~");
    }
    panels.OpenPanel<GoldFingerPurchasePanel>(PanelParentType::None, offer);
}
