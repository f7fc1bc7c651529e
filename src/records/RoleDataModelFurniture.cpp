/*
 * Answers which furniture the role owns and at what level, and records new pieces and upgrades in
 * progress. Owned pieces are id and level pairs kept as text, which PairList reads and writes; a
 * piece's type is not stored with it but looked up in the furniture table.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "engine/core/Log.h"
#include "records/PairList.h"
#include "records/RoleDataModel.h"
#include "shell/util/CommonUtil.h"

namespace {

// An id that the table lacks is of no type, so the searches by type pass over it.
bool IsOfType(int furnitureId, FurnitureType type) {
    const auto* row = DataTable::FindFurnitureSetting(furnitureId);
    return row && CommonUtil::ToInt32(row->type) == static_cast<int>(type);
}

}  // namespace

int RoleDataModel::FindCurFurnitureLevelById(int id) {
    return PairList::Find(GetRoleInfo().jiajudata().curjiajulist(), id).value_or(0);
}

int RoleDataModel::FindCurFurnitureLevelByType(FurnitureType type) {
    int highest = 0;
    for (const std::string& piece : GetRoleInfo().jiajudata().curjiajulist()) {
        const auto [id, level] = PairList::Parse(piece);
        if (IsOfType(id, type)) highest = std::max(highest, level);
    }
    return highest;
}

bool RoleDataModel::FindIfHaveFurniture(int id) {
    return PairList::Find(GetRoleInfo().jiajudata().curjiajulist(), id).has_value();
}

bool RoleDataModel::FindIfHaveTypeFurniture(FurnitureType type) {
    const auto& owned = GetRoleInfo().jiajudata().curjiajulist();
    return std::any_of(owned.begin(), owned.end(),
                       [type](const std::string& piece) { return IsOfType(PairList::Parse(piece).key, type); });
}

// The stored level is one above the level passed: 0 is kept as 1, which differs from the 0 that
// FindCurFurnitureLevelById gives for a piece not owned.
void RoleDataModel::AddAJiaJu(int id, int level) {
    PairList::Append(*GetRoleInfo().mutable_jiajudata()->mutable_curjiajulist(), id, level + 1);
}

void RoleDataModel::SaveJiaJuData(const std::vector<int>& ids, const std::vector<int>& requiredTimes) {
    const bool inStep = ids.size() == requiredTimes.size();
    if (!inStep) engine::Log::Error("升级中的家具id数量和升级中的家具rT的数量不一致！是否哪里逻辑有疏漏？");

    RoleData::JiaJuData& furniture = *GetRoleInfo().mutable_jiajudata();
    // Entry i of one list belongs to entry i of the other, so both are emptied and refilled
    // together.
    furniture.clear_curupdatingjiajulist();
    furniture.clear_curupdatingjiajumaxprogresslist();
    for (size_t i = 0; i < ids.size(); ++i) {
        // With three ids but two times, no passed time is used: all three come from the table.
        const int hours = inStep ? requiredTimes[i] : DataTable::FindFurnitureUpdateRequiredTimeById(ids[i]);
        furniture.add_curupdatingjiajulist(std::to_string(ids[i]));
        furniture.add_curupdatingjiajumaxprogresslist(hours);
    }
}
