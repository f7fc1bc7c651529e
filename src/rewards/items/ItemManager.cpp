#include "rewards/items/ItemManager.h"

#include "engine/core/Log.h"

ItemManager& ItemManager::Instance() {
    static ItemManager instance;
    return instance;
}

bool ItemManager::GetItem(int /*settingId*/, std::uint64_t /*count*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return false;
}

bool ItemManager::LoseItem(int /*settingId*/, std::uint64_t /*count*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return false;
}

std::vector<AwardData> ItemManager::GetPossiblyTreasureItem(int /*settingId*/, std::uint64_t /*count*/,
                                                            bool /*isPublic*/) {
    engine::NotBuilt();
    return {};
}

UseItemResult ItemManager::UseItem(int /*settingId*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return {};
}

RoleData::ItemData* ItemManager::AddANewItem(int /*settingId*/, std::uint64_t /*count*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return nullptr;
}

RoleData::ItemData* ItemManager::AddANewItem(int /*settingId*/, std::uint64_t /*count*/,
                                             const std::string& /*obtainedTime*/, const std::string& /*message*/) {
    engine::NotBuilt();
    return nullptr;
}

void ItemManager::RemoveAItem(std::uint64_t /*onlyId*/, bool /*isPublic*/) {
    engine::NotBuilt();
}

std::uint64_t ItemManager::FindItemCount(int /*settingId*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return 0;
}

RoleData::ItemData* ItemManager::FindItemBySettingId(int /*settingId*/, bool /*isPublic*/) {
    engine::NotBuilt();
    return nullptr;
}

RoleData::ItemData* ItemManager::FindItemByOnlyId(std::uint64_t /*onlyId*/) {
    engine::NotBuilt();
    return nullptr;
}

RoleData::ItemData* ItemManager::FindItemByName(const std::string& /*name*/) {
    engine::NotBuilt();
    return nullptr;
}

bool ItemManager::CheckIfHaveItemBySettingId(int /*settingId*/) {
    engine::NotBuilt();
    return false;
}

bool ItemManager::CheckIfHaveNameItem(const std::string& /*name*/) {
    engine::NotBuilt();
    return false;
}

std::vector<RoleData::ItemData*> ItemManager::FindMyTypeItemList(ItemType /*type*/) {
    engine::NotBuilt();
    return {};
}
