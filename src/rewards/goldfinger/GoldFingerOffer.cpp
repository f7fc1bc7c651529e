/*
 * Presents one place of the account's shop list as an offer and carries out its purchase. An offer
 * keeps its place and its table rows, while Stored looks up the account's row afresh on each call.
 * An offer still held after the shop is refilled thus notices that its goods have changed.
 */
#include "rewards/goldfinger/GoldFingerOffer.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

using CommonUtil::ToInt32;

namespace {

// The index must not be negative, as only the upper end is checked. A write through the pointer
// changes the account's own record.
RoleData::GoldFingerShopData* RowAt(int index) {
    auto& rows = *RoleDataModel::Instance().GetPublicData().mutable_goldfingerdata()->mutable_shopitems();
    return index < rows.size() ? &rows[index] : nullptr;
}

}  // namespace

std::optional<GoldFingerOffer> GoldFingerOffer::At(int index) {
    const RoleData::GoldFingerShopData* row = RowAt(index);
    if (!row) return std::nullopt;
    const GoldFingerOffer offer{index, DataTable::FindGFShopSetting(row->settingid()),
                                DataTable::FindItemSetting(row->itemsettingid())};
    return offer.setting && offer.goods ? std::optional(offer) : std::nullopt;
}

RoleData::GoldFingerShopData* GoldFingerOffer::Stored() const {
    RoleData::GoldFingerShopData* row = RowAt(index);
    return row && row->itemsettingid() == ToInt32(goods->id) ? row : nullptr;
}

// The shop row id alone would not tell cells apart, because one row can fill two cells with
// different items.
std::string GoldFingerOffer::Key() const {
    return setting->id + "|" + goods->id;
}

// A negative price counts as 0. Buy multiplies in unsigned 64 bits, where -1 would turn into an
// enormous cost.
int GoldFingerOffer::Price() const {
    return std::max(0, ToInt32(setting->price));
}

int GoldFingerOffer::TimesLeft() const {
    return Stored() ? std::max(0, Stored()->timesleft()) : 0;
}

bool GoldFingerOffer::IsTreasure() const {
    return static_cast<ItemType>(ToInt32(goods->itemType)) == ItemType::Treasure;
}

bool GoldFingerOffer::Buy(int times) const {
    // An offer whose goods have been replaced has 0 times left, so it is refused here, before
    // Stored is used without a null check below.
    if (times < 1 || times > TimesLeft()) return false;
    const auto count = static_cast<std::uint64_t>(times);
    ItemManager& items = ItemManager::Instance();
    // Three purchases at a price of 20, with an itemCount of 2, cost 60, hand over 6 and lower the
    // times left by 3.
    const std::uint64_t cost = count * Price();
    if (items.FindItemCount(SettingIdConstant::item_goldFinger, true) < cost) return false;
    items.LoseItem(SettingIdConstant::item_goldFinger, cost, true);
    Stored()->set_timesleft(TimesLeft() - times);
    items.GetPossiblyTreasureItem(ToInt32(goods->id), count * CommonUtil::ToUInt64(setting->itemCount), true);
    return true;
}
