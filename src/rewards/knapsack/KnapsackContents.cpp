/*
 * Builds the lists behind the knapsack tabs by copying matching stacks out of an inventory and
 * sorting the copies. Themes also adds made-up stacks for themes the role lacks, so not every
 * entry it returns exists in an inventory.
 */
#include "rewards/knapsack/KnapsackContents.h"

#include <algorithm>
#include <tuple>

#include "config/DataTable.h"
#include "rewards/items/ItemManager.h"
#include "rewards/items/ItemRow.h"
#include "shell/util/CommonUtil.h"

using CommonUtil::ToInt32;
using RoleData::ItemData;

namespace {

std::vector<ItemData> StacksUnder(ItemShowTag tag, bool isPublic) {
    std::vector<ItemData> stacks;
    const RoleData::ItemModel* inventory = ItemManager::Instance().Inventory(isPublic);
    // Without an inventory the tab is simply empty.
    if (!inventory) return stacks;
    for (const ItemData& stack : inventory->itemdatalist()) {
        const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
        if (item && CommonUtil::ToBool(item->showInKnapsack) && ToInt32(item->showTag) == static_cast<int>(tag)) {
            stacks.push_back(stack);
        }
    }
    return stacks;
}

// Both lists hold only stacks whose item is in the table.
const ItemSetting& RowOf(const ItemData& stack) {
    return *DataTable::FindItemSetting(stack.settingid());
}

}  // namespace

namespace KnapsackContents {

std::vector<ItemData> Items(bool isPublic) {
    std::vector<ItemData> stacks = StacksUnder(ItemShowTag::Item, isPublic);
    std::ranges::stable_sort(stacks, {}, [](const ItemData& stack) {
        // The negated type sorts downwards: types 3 and 5 become -3 and -5, so 5 comes first.
        // Stacks equal in both type and id keep their inventory order, as the sort is stable.
        return std::tuple(-ToInt32(RowOf(stack).itemType), stack.settingid());
    });
    return stacks;
}

std::vector<ItemData> Themes() {
    std::vector<ItemData> cards = StacksUnder(ItemShowTag::Theme, false);
    for (const ItemSetting* item : DataTable::TypeItemList(ItemType::Theme)) {
        if (!ItemManager::Instance().CheckIfHaveNameItem(item->name)) {
            // Only the id is set, so `onlyid` keeps its default of 0, which marks the entry as not
            // owned in the sort below.
            cards.emplace_back().set_settingid(ToInt32(item->id));
        }
    }
    std::ranges::stable_sort(cards, {}, [](const ItemData& card) {
        const FitSetting* theme = ItemRow::Theme(RowOf(card));
        // False sorts before true, so cards with a nonzero `onlyid` lead.
        return std::tuple(card.onlyid() == 0, theme ? -ToInt32(theme->rarity) : 0, card.settingid());
    });
    return cards;
}

}  // namespace KnapsackContents
