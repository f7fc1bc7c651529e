/*
 * Keeps the stacks inside an inventory record. Each stack has an entry in three parallel lists,
 * for its data, its setting id and its onlyId, so adding and erasing must touch the three
 * together. New stacks go to the end, which makes list order the order of age that the searches
 * rely on. Nothing here sends events or checks that a loss can be met; GetItem and LoseItem do
 * that around these calls.
 */
#include "rewards/items/ItemManager.h"

#include <algorithm>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "records/RecordList.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemRow.h"
#include "shell/util/CommonUtil.h"

using CommonUtil::ToInt32;
using RoleData::ItemData;
using RoleData::ItemModel;

namespace {

// The stacks that pass a test, oldest first.
template <class Test>
std::vector<ItemData*> StacksWhere(ItemModel* inventory, Test test) {
    // The pointers lead into the record itself, so changes made through them are kept. A missing
    // inventory gives an empty list.
    std::vector<ItemData*> stacks;
    if (!inventory) return stacks;
    for (ItemData& stack : *inventory->mutable_itemdatalist()) {
        if (test(stack)) stacks.push_back(&stack);
    }
    return stacks;
}

std::vector<ItemData*> StacksOf(ItemModel* inventory, int settingId) {
    return StacksWhere(inventory, [&](const ItemData& stack) { return stack.settingid() == settingId; });
}

template <class List>
void EraseAt(List& list, int index) {
    // The bound lets a list that is shorter than the others pass unchanged.
    if (index < list.size()) list.erase(list.begin() + index);
}

// Finds the stack by address, not by id, so it must be an element of this inventory and not a
// copy. The reference is dead once the data entry is erased.
void Erase(ItemModel& inventory, const ItemData& stack) {
    for (int index = 0; index < inventory.itemdatalist_size(); ++index) {
        if (&inventory.itemdatalist(index) != &stack) continue;
        EraseAt(*inventory.mutable_itemidlist(), index);
        EraseAt(*inventory.mutable_onlyidlist(), index);
        EraseAt(*inventory.mutable_itemdatalist(), index);
        return;
    }
}

// Takes what it can, removes the stack once it is empty, and answers what is still to be taken.
std::uint64_t TakeFrom(ItemModel& inventory, ItemData& stack, std::uint64_t count) {
    // Taking 7 from a stack of 5 erases it and answers 2; taking 3 leaves 2 in it and answers 0.
    const std::uint64_t taken = std::min<std::uint64_t>(count, stack.count());
    stack.set_count(stack.count() - taken);
    if (stack.count() == 0) Erase(inventory, stack);
    return count - taken;
}

ItemData* FindByOnlyId(ItemModel* inventory, std::uint64_t onlyId) {
    return inventory ? FindRecord(*inventory->mutable_itemdatalist(), &ItemData::onlyid, onlyId) : nullptr;
}

}  // namespace

// Appends a stack with the count as given, without applying the size limits; AddItemCount splits
// amounts before calling it. Answers null without an inventory or a settings row.
ItemData* ItemManager::AddANewItem(int settingId, std::uint64_t count, bool isPublic) {
    ItemModel* inventory = Inventory(isPublic);
    const ItemSetting* item = DataTable::FindItemSetting(settingId);
    if (!inventory || !item) return nullptr;

    ItemData* stack = inventory->add_itemdatalist();
    stack->set_settingid(settingId);
    stack->set_count(count);
    stack->set_onlyid(RoleDataModel::Instance().SetId());
    if (const FitSetting* theme = ItemRow::Theme(*item)) {
        // A theme card starts at level 1 and gets its own copy of the star list, so stars can
        // later change for this card alone.
        stack->mutable_themedata()->set_curlevel(1);
        for (const int stars : CommonUtil::SplitCfgOneDepth(theme->match)) {
            stack->mutable_themedata()->add_starlevel(stars);
        }
    }
    // Appended together with the data entry, so that one index finds the same stack in the three
    // lists.
    inventory->add_itemidlist(settingId);
    inventory->add_onlyidlist(stack->onlyid());
    return stack;
}

ItemData* ItemManager::AddANewItem(int settingId, std::uint64_t count, const std::string& obtainedTime,
                                   const std::string& message) {
    ItemData* stack = AddANewItem(settingId, count, false);
    if (!stack) return nullptr;
    stack->set_time(obtainedTime);
    stack->set_itemmessage(message);
    return stack;
}

ItemData* ItemManager::FindOveryLayNotFullItemBySettingId(int settingId, bool isPublic) {
    const std::vector<ItemData*> stacks = StacksOf(Inventory(isPublic), settingId);
    if (stacks.empty()) return nullptr;
    ItemData* newest = stacks.back();
    const ItemSetting* item = DataTable::FindItemSetting(settingId);
    // Without stacking or without a size limit there is no full stack to avoid, so the newest will
    // do.
    if (!item || ToInt32(item->overLay) == 0 || ToInt32(item->maxOverLay) == 0) return newest;

    // Walks from newest to oldest and stops at the first smaller stack, not at the smallest.
    // Counts of 1, 2 and 4, oldest first, give the 2; counts of 99 and 99 give the newest.
    const auto smaller =
        std::find_if(stacks.rbegin(), stacks.rend(), [&](const ItemData* s) { return s->count() < newest->count(); });
    return smaller == stacks.rend() ? newest : *smaller;
}

void ItemManager::AddItemCount(ItemData& stack, std::uint64_t count, bool isPublic) {
    const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
    if (!item) return;
    std::uint64_t total = stack.count() + count;
    // A maxCount of 0 means no bound.
    if (const std::uint64_t bound = CommonUtil::ToUInt64(item->maxCount); bound > 0) total = std::min(total, bound);

    const int fullSize = ToInt32(item->maxOverLay);
    const std::uint64_t size = fullSize > 0 ? std::min<std::uint64_t>(total, fullSize) : total;
    stack.set_count(size);
    // With a full size of 99, adding 250 to a stack of 95 makes 345: this stack becomes 99 and new
    // ones get 99, 99 and 48. A rest exists only when the size was cut to the full size, so the
    // step is above 0 and the loop ends.
    for (std::uint64_t rest = total - size; rest > 0; rest -= std::min(rest, size)) {
        AddANewItem(stack.settingid(), std::min(rest, size), isPublic);
    }
}

void ItemManager::DecreaseItemCount(ItemData& stack, std::uint64_t count, bool isPublic) {
    ItemModel* inventory = Inventory(isPublic);
    if (!inventory) return;
    // Read first, because TakeFrom may erase the stack that the reference leads to.
    const int settingId = stack.settingid();
    std::uint64_t rest = TakeFrom(*inventory, stack, count);
    // Listed after the first take, so an erased stack is not among them. The record's list holds
    // its elements by pointer, so erasing one leaves the others' addresses valid. Given 10, 3 and
    // 5, oldest first, losing 9 from the 3 removes it, then the 5, and leaves 9 of the 10. Any
    // amount beyond the stacks is dropped, so the total must be checked beforehand.
    for (std::vector<ItemData*> others = StacksOf(inventory, settingId); rest > 0 && !others.empty();
         others.pop_back()) {
        rest = TakeFrom(*inventory, *others.back(), rest);
    }
}

void ItemManager::RemoveAItem(std::uint64_t onlyId, bool isPublic) {
    // Removes the whole stack whatever its count, and sends no message to the knapsack.
    if (const ItemData* stack = FindByOnlyId(Inventory(isPublic), onlyId)) {
        Erase(*Inventory(isPublic), *stack);
    } else {
        Log::Warning("想要移除一个不存在的唯一id物品{}", onlyId);
    }
}

std::uint64_t ItemManager::FindItemCount(int settingId, bool isPublic) {
    std::uint64_t count = 0;
    // Adds up the stacks, since one item may be spread over several; a missing inventory counts as
    // 0.
    for (const ItemData* stack : StacksOf(Inventory(isPublic), settingId)) count += stack->count();
    return count;
}

ItemData* ItemManager::FindItemBySettingId(int settingId, bool isPublic) {
    ItemModel* inventory = Inventory(isPublic);
    return inventory ? FindRecord(*inventory->mutable_itemdatalist(), &ItemData::settingid, settingId) : nullptr;
}

ItemData* ItemManager::FindItemByOnlyId(std::uint64_t onlyId) {
    ItemData* stack = FindByOnlyId(Inventory(false), onlyId);
    if (!stack) Log::Warning("没有该onlyId的物品{}", onlyId);
    return stack;
}

ItemData* ItemManager::FindItemByName(const std::string& name) {
    const std::vector<ItemData*> stacks = StacksWhere(Inventory(false), [&](const ItemData& stack) {
        // The record stores no name, so it is looked up through the stack's settings row; stacks
        // without a row never match.
        const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
        return item && item->name == name;
    });
    return stacks.empty() ? nullptr : stacks.front();
}

bool ItemManager::CheckIfHaveItemBySettingId(int settingId) {
    return FindItemBySettingId(settingId, false) != nullptr;
}

bool ItemManager::CheckIfHaveNameItem(const std::string& name) {
    return FindItemByName(name) != nullptr;
}

std::vector<ItemData*> ItemManager::FindMyTypeItemList(ItemType type) {
    return StacksWhere(Inventory(false), [&](const ItemData& stack) {
        const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
        return item && ItemRow::Kind(*item) == type;
    });
}
