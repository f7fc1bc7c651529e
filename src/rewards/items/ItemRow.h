#pragma once

#include <string>

#include "shell/util/GameEnums.h"

struct FitSetting;
struct ItemSetting;

// What a row of the item table says about its item.
namespace ItemRow {

ItemType Kind(const ItemSetting& item);
// The theme of a theme card; null for every other item.
const FitSetting* Theme(const ItemSetting& item);
// The sprite behind a theme card's icon, which shows its rarity.
std::string ThemeFrame(const FitSetting& theme);

}  // namespace ItemRow
