#pragma once

#include <optional>
#include <string>

struct GFShopSetting;
struct ItemSetting;
namespace RoleData {
class GoldFingerShopData;
}

// One of today's rows of the gold-finger shop, by its place in the account's list.
struct GoldFingerOffer {
    // None when there is no such row, or the tables do not know it.
    static std::optional<GoldFingerOffer> At(int index);

    // "<shop row id>|<item id>"
    std::string Key() const;
    int Price() const;
    int TimesLeft() const;
    bool IsTreasure() const;

    // Pays for that many purchases and hands over the goods. False, with nothing changed, when points are short.
    bool Buy(int times) const;

    int index;
    const GFShopSetting* setting;
    const ItemSetting* goods;

private:
    // Null once a new day has put something else in this place.
    RoleData::GoldFingerShopData* Stored() const;
};
