/*
 * Turns raw columns of item and theme rows into typed answers; `param` is looked up as a theme id
 * only when the row's kind is Theme.
 */
#include "rewards/items/ItemRow.h"

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

namespace ItemRow {

ItemType Kind(const ItemSetting& item) {
    return static_cast<ItemType>(CommonUtil::ToInt32(item.itemType));
}

const FitSetting* Theme(const ItemSetting& item) {
    return Kind(item) == ItemType::Theme ? DataTable::FindFitSetting(CommonUtil::ToInt32(item.param)) : nullptr;
}

std::string ThemeFrame(const FitSetting& theme) {
    return std::string(PathConstant::IconItemPath) + "img_book_lv" + theme.rarity;
}

}  // namespace ItemRow
