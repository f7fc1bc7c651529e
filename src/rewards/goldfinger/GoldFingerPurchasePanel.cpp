/*
 * Runs the dialog that turns a chosen offer into a purchase. Opening it wires the controls, shows
 * the goods and starts at one purchase. The buttons and the text field both go through
 * SetCountToBuy, which keeps the count, the cost and the field in step, and ConfirmBuy then spends
 * by that count. The offer must be set through Init before OnOpenIng, since ShowGoods follows its
 * pointers.
 */
#include "rewards/goldfinger/GoldFingerPurchasePanel.h"

#include "config/DataTable.h"
#include "rewards/items/ItemManager.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(GoldFingerPurchasePanel);

using CommonUtil::ToInt32;

namespace {

bool AcceptsDigit(const std::string&, char32_t character) {
    const bool digit = character >= U'0' && character <= U'9';
    if (!digit) Tongzhi::S->CreatTongzhi("请输入数字。");
    return digit;
}

}  // namespace

void GoldFingerPurchasePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    // The floor of 1 holds before the limit is applied, so an offer with no purchases left still
    // ends at 0.
    AddBtnListener(btn_dec, [this] { SetCountToBuy(std::max(1, countToBuy - 1)); });
    AddBtnListener(btn_inc, [this] { SetCountToBuy(countToBuy + 1); });
    AddBtnListener(btn_confirmBuy, [this] { ConfirmBuy(); });
    iptfd_countToBuy.SetFilter(WhileOpen(), AcceptsDigit);
    iptfd_countToBuy.OnChanged(WhileOpen(), [this](const std::string& text) { SetCountToBuy(ToInt32(text)); });
    ShowGoods();
    SetCountToBuy(1);
}

void GoldFingerPurchasePanel::ShowGoods() {
    const ItemSetting& goods = *offer.goods;
    img_item.SetSprite(PathConstant::IconItemPath + goods.uiName);
    // The count comes from the account's inventory, not the role's.
    txt_holdCount.Set(fmt::format("持有数量：{}", ItemManager::Instance().FindItemCount(ToInt32(goods.id), true)));
    txt_des.Set(goods.des);
    txt_name.Set(offer.setting->name);
    txt_itemTypeName.Set(EnumUtil::ToChinese(static_cast<ItemType>(ToInt32(goods.itemType))));
}

// Caps the count at the purchases left but sets no floor, so a typed 0 stays 0 and ConfirmBuy
// ignores it. With 3 left and a price of 20, typing 5 gives 3 and a cost of 60.
void GoldFingerPurchasePanel::SetCountToBuy(int count) {
    countToBuy = std::min(count, offer.TimesLeft());
    // Widened before multiplying, so a large cost does not overflow int.
    txt_cost.Set(fmt::format("×{}", std::int64_t{offer.Price()} * countToBuy));
    iptfd_countToBuy.Set(std::to_string(countToBuy), false);
}

void GoldFingerPurchasePanel::ConfirmBuy() {
    if (countToBuy <= 0) return;
    if (offer.Buy(countToBuy)) {
        // One purchase can hold several items: an itemCount of 5 bought 3 times is announced as
        // 15.
        const std::int64_t bought = std::int64_t{ToInt32(offer.setting->itemCount)} * countToBuy;
        PanelMgr::Instance().OpenFloatWindow(fmt::format("成功购买{}×{}！", offer.goods->name, bought));
        EventCenter::Call<EventDef::GoldFingerPanel_OnShopRefresh>(offer.Key());
        Close();
    } else {
        // The dialog stays open here, so the count can be lowered and tried again.
        PanelMgr::Instance().OpenFloatWindow("金手指数量不够！");
    }
    EventCenter::Call<EventDef::GoldFingerPanel_ShowGoldFingerNum>();
}
