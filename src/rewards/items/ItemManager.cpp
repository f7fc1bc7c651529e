/*
 * Carries out gains and losses of whole amounts for both inventories. GetItem and LoseItem check
 * the record and the settings row first, change the stacks next, and tell the knapsack last.
 * GetPossiblyTreasureItem sits on top: it sends treasures to RoleManager and lets other items, and
 * the shards of duplicates, go through GetItem.
 */
#include "rewards/items/ItemManager.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemRow.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/SettingIdConstant.h"

using CommonUtil::ToInt32;
using RoleData::ItemData;

namespace {

// Passed as the level when shards are gained, which sets such a treasure apart from one gained
// whole at level 0.
constexpr int knownFromShardsLevel = -1;
constexpr int composedLevel = 0;

const ItemSetting* FindRow(int settingId) {
    const ItemSetting* item = DataTable::FindItemSetting(settingId);
    if (!item) Log::Error("没有这个id的物品{}", settingId);
    return item;
}

void TellKnapsack(TheMessageType type, int settingId, std::uint64_t count, bool isPublic) {
    EventCenter::Call<EventDef::KnapsackPanel>(
        {.type = type, .settingId = settingId, .count = count, .isPublic = isPublic});
}

// The first copy is the treasure itself, and every further one becomes shards.
std::vector<AwardData> GetTreasure(int treasureId, std::uint64_t copies) {
    std::vector<AwardData> awards;
    const TreasureSetting* treasure = DataTable::FindTreasureSetting(treasureId);
    if (!treasure || copies == 0) return awards;

    // If three copies arrive at 10 shards per copy, a newly added treasure takes one and the other
    // two give 20 shards. If RoleManager does not add it, the three give 30.
    if (RoleManager::Instance().AddNewTreasureBySettingId(treasureId, composedLevel)) {
        awards.emplace_back(AwardType::Item, treasureId, 1);
        if (--copies == 0) return awards;
    }
    const int shardId = ToInt32(treasure->shardItemId);
    const std::uint64_t shards =
        copies * EnumUtil::GetTreasureConvertedShardNumPer(static_cast<TreasureRarity>(ToInt32(treasure->rarity)));
    // Shards go to the account's inventory whatever the caller asked for, and are listed as an
    // award only if they were stored.
    if (ItemManager::Instance().GetItem(shardId, shards, true)) awards.emplace_back(AwardType::Item, shardId, shards);
    return awards;
}

}  // namespace

ItemManager& ItemManager::Instance() {
    static ItemManager instance;
    return instance;
}

// The mutable accessor creates an empty item model when the record has none, so null means that
// the record itself is absent.
RoleData::ItemModel* ItemManager::Inventory(bool isPublic) {
    RoleDataModel& model = RoleDataModel::Instance();
    if (isPublic) return model.publicData ? model.publicData->mutable_itemmodel() : nullptr;
    return model.RoleInfo ? model.RoleInfo->mutable_itemmodel() : nullptr;
}

bool ItemManager::GetItem(int settingId, std::uint64_t count, bool isPublic) {
    if (!Inventory(isPublic)) {
        Log::Error("没有{} itemmodel", isPublic ? "public" : "role");
        return false;
    }
    const ItemSetting* item = FindRow(settingId);
    if (!item) return false;

    if (settingId == SettingIdConstant::moneyId) {
        Main::AddMoney(static_cast<std::int64_t>(count));
    } else if (ItemRow::Kind(*item) == ItemType::TreasureShard) {
        // A shard's param holds the id of its treasure, which is registered along with the shard.
        RoleManager::Instance().AddNewTreasureBySettingId(ToInt32(item->param), knownFromShardsLevel);
    }

    // With overLay 0 the gain becomes a new stack of its own, whatever stacks exist.
    if (ToInt32(item->overLay) == 0) {
        AddANewItem(settingId, count, isPublic);
    } else {
        ItemData* stack = FindOveryLayNotFullItemBySettingId(settingId, isPublic);
        // A new stack starts at 0 so that AddItemCount applies the limits to it too. AddANewItem
        // cannot answer null here, because the inventory and the row were checked above.
        AddItemCount(stack ? *stack : *AddANewItem(settingId, 0, isPublic), count, isPublic);
    }

    TellKnapsack(TheMessageType::GetItem, settingId, count, isPublic);
    EventCenter::Call<EventDef::InitKnapsackRedPointInMainPanel>(*item);
    return true;
}

bool ItemManager::LoseItem(int settingId, std::uint64_t count, bool isPublic) {
    // Losing nothing succeeds without a message to the knapsack.
    if (count == 0) return true;
    if (!Inventory(false)) {
        Log::Error("没有itemmodel");
        return false;
    }
    if (!FindRow(settingId)) return false;
    ItemData* stack = FindOveryLayNotFullItemBySettingId(settingId, isPublic);
    if (!stack) {
        Log::Warning("想要失去一个不存在的物品，id为{}", settingId);
        return false;
    }
    // Checked across the stacks before anything is taken, so a refusal changes nothing. With
    // stacks of 5 and 3, losing 7 works and losing 9 is refused.
    if (FindItemCount(settingId, isPublic) < count) {
        Log::Warning("尝试失去超过限度的物品");
        return false;
    }

    // This may erase the stack, so the pointer must not be used afterwards.
    DecreaseItemCount(*stack, count, isPublic);
    if (settingId == SettingIdConstant::moneyId) Main::SubMoney(static_cast<std::int64_t>(count));
    TellKnapsack(TheMessageType::LoseItem, settingId, count, isPublic);
    return true;
}

std::vector<AwardData> ItemManager::GetPossiblyTreasureItem(int settingId, std::uint64_t count, bool isPublic) {
    if (!Inventory(false)) {
        Log::Error("没有itemmodel");
        return {};
    }
    const ItemSetting* item = FindRow(settingId);
    if (!item) return {};
    // A treasure is registered with RoleManager instead of being stored as a stack, so `isPublic`
    // plays no part on this path.
    if (ItemRow::Kind(*item) == ItemType::Treasure) return GetTreasure(settingId, count);
    if (!GetItem(settingId, count, isPublic)) return {};
    return {AwardData(AwardType::Item, settingId, count)};
}
