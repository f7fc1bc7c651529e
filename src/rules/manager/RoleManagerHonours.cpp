#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"
#include "records/RoleInfo.pb.h"

void RoleManager::Honour(HonourType /*honourType*/) {
    engine::NotBuilt();
}

void RoleManager::Honour(HonourType /*honourType*/, std::uint64_t /*onlyBookId*/) {
    engine::NotBuilt();
}

void RoleManager::SaveFinishBook(const TheUpdateingBookItem& /*curBook*/) {
    engine::NotBuilt();
}

void RoleManager::SaveFinishBookData(const TheUpdateingBookItem& /*curBook*/) {
    engine::NotBuilt();
}

RoleData::FinishBookData RoleManager::GetFinishBookDataByCurBook(const TheUpdateingBookItem& /*curBook*/) {
    engine::NotBuilt();
    return {};
}

std::vector<ShowBookData> RoleManager::GetBestFuFeiBook() {
    engine::NotBuilt();
    return {};
}

std::optional<RoleData::FinishBookData> RoleManager::GetBestFufeiFinishBookData() {
    engine::NotBuilt();
    return {};
}
