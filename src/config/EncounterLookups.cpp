/*
 * Selects the random encounters open to the loaded role. Both narrower lists start from the gender
 * filter, and the list of remaining ones also reads the role's activity data and may reset its
 * record.
 */
#include <algorithm>

#include "config/TableStore.h"
#include "records/RoleDataModel.h"

namespace DataTable {

using CommonUtil::ToInt32;

Rows<RdmEncounterSetting> FindRdmEncounterList() {
    const int gender = RoleDataModel::Instance().GetGenderType();
    return Store().rdmEncounter.All([&](const RdmEncounterSetting& row) {
        // An empty restriction opens the row to every gender.
        return row.genderRestriction.empty() || ToInt32(row.genderRestriction) == gender;
    });
}

Rows<RdmEncounterSetting> FindRdmEncounterListByType(EncounterType type) {
    Rows<RdmEncounterSetting> encounters = FindRdmEncounterList();
    std::erase_if(encounters, [&](const RdmEncounterSetting* row) {
        return ToInt32(row->encounterType) != static_cast<int>(type);
    });
    return encounters;
}

Rows<RdmEncounterSetting> FindTheRestRdmEncounterList() {
    auto& happened = *RoleDataModel::Instance().GetActivityData().mutable_rdmencountershappend();
    Rows<RdmEncounterSetting> rest = FindRdmEncounterList();
    std::erase_if(rest,
                  [&](const RdmEncounterSetting* row) { return std::ranges::count(happened, ToInt32(row->id)) > 0; });
    if (!rest.empty()) return rest;

    // Also reached when no row fits the gender at all; the record is then cleared and the answer
    // is still empty.
    happened.Clear();
    return FindRdmEncounterList();
}

}  // namespace DataTable
