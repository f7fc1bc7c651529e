/*
 * Decides which activities are open to the role and keeps the small per-activity and per-encounter
 * states in its record. The table rows give the conditions and limits, Role gives the skills and
 * fans to hold against them, and the record remembers what was already shown or counted. Unlock
 * marks and lucky counts are pair lists, in which an absent key reads as 0. An encounter instead
 * has its own message with a status.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "engine/core/Log.h"
#include "records/PairList.h"
#include "records/RecordList.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

using RoleData::ActivityPushData;
using RoleData::ActivityTimeData;
using RoleData::RdmEncounterData;

namespace {

constexpr int encounterOwed = 0;
constexpr int encounterShown = 1;

constexpr int skillToTeach = 50;
constexpr int skillToGhostwrite = 100;

bool FansReach(int count) {
    return Role::Fans >= count;
}

bool IsUnlocked(int activityId, const ActivitySetting& row) {
    // These three ids are settled before the row is looked at, so their PushThreshold and class
    // have no effect here.
    if (activityId == SettingIdConstant::Activity_WriteId) return true;
    if (activityId == SettingIdConstant::Activity_TeachWritingId) return Role::AllSkillIsGreaterThanVal(skillToTeach);
    if (activityId == SettingIdConstant::Activity_GhostwriteId)
        return Role::AllSkillIsGreaterThanVal(skillToGhostwrite);

    // One column with two meanings: a skill level for Work, a number of fans for Stream and
    // Advertise.
    const int threshold = CommonUtil::ToInt32(row.PushThreshold);
    switch (static_cast<ActivityClassifyType>(CommonUtil::ToInt32(row.ActivityClassifyType))) {
        case ActivityClassifyType::Work:
            return Role::AllSkillIsGreaterThanVal(threshold);
        case ActivityClassifyType::Stream:
        case ActivityClassifyType::Advertise:
            return FansReach(threshold);
        default:
            // Egress and unknown classes end here, so this check never reports them as unlocked.
            return false;
    }
}

bool SuitsGender(int encounterId, int gender) {
    const auto* row = DataTable::FindRdmEncounterSetting(encounterId);
    // An empty restriction suits both genders, but an encounter without a table row suits neither
    // and is passed over.
    return row && (row->genderRestriction.empty() || CommonUtil::ToInt32(row->genderRestriction) == gender);
}

}  // namespace

RdmEncounterData* RoleDataModel::FindRdmEncounterDataById(int id) {
    return FindRecord(*GetActivityData().mutable_guaranteedrdmencounters(), &RdmEncounterData::id, id);
}

RdmEncounterData* RoleDataModel::FindGuaranteedRdmEncounterDataByType(EncounterType type) {
    for (RdmEncounterData& encounter : *GetActivityData().mutable_guaranteedrdmencounters()) {
        const bool owed = encounter.type() == static_cast<int>(type) && encounter.status() == encounterOwed;
        // The gender is tested last, so the table is searched only for encounters of this type
        // that are still owed.
        if (owed && SuitsGender(encounter.id(), GetGenderType())) return &encounter;
    }
    return nullptr;
}

void RoleDataModel::SetRdmEncounterDataStatusById(int id) {
    // An id that is not in the record is ignored; no entry is made for it.
    if (RdmEncounterData* encounter = FindRdmEncounterDataById(id)) encounter->set_status(encounterShown);
}

int RoleDataModel::GetRdmEncounterDataStausById(int id) {
    const RdmEncounterData* encounter = FindRdmEncounterDataById(id);
    // An unknown id answers 0, the same as one still owed. Use FindRdmEncounterDataById to tell
    // them apart.
    return encounter ? encounter->status() : encounterOwed;
}

ActivityPushData* RoleDataModel::FindWorkDataById(int id) {
    return FindRecord(*GetRecordData().mutable_workpushdata(), &ActivityPushData::activityid, id);
}

ActivityPushData* RoleDataModel::FindEgressDataById(int id) {
    return FindRecord(*GetRecordData().mutable_egresspushdata(), &ActivityPushData::activityid, id);
}

ActivityPushData* RoleDataModel::FindStreamDataById(int id) {
    return FindRecord(*GetRecordData().mutable_streampushdata(), &ActivityPushData::activityid, id);
}

ActivityPushData* RoleDataModel::FindAdvertiseDataById(int id) {
    return FindRecord(*GetRecordData().mutable_advertisepushdata(), &ActivityPushData::activityid, id);
}

ActivityTimeData* RoleDataModel::FindActivityTimeDataById(int id) {
    return FindRecord(*GetRecordData().mutable_activitytimedata(), &ActivityTimeData::activityid, id);
}

ActivityUnlockData RoleDataModel::CheckIfPlayUnlockActivity(int activityId) {
    const auto* row = DataTable::FindActivitySetting(activityId);
    // A missing row and a locked activity give the same answer, with both fields 0, and leave no
    // mark.
    if (!row || !IsUnlocked(activityId, *row)) return {};

    PairList::List& played = *GetActivityData().mutable_ifshowactivityunlockanimlist();
    // An activity without an UnlockDes text never plays and is never marked, though it still
    // counts as unlocked.
    const bool playNow = !row->UnlockDes.empty() && PairList::Find(played, activityId).value_or(0) == 0;
    // Asking uses up the celebration: the first call gives ifPlay true and ifUnlock 1, the next
    // one false and 1. Call it only where the result will be shown.
    if (playNow) PairList::Set(played, activityId, 1);
    return {.ifPlay = playNow, .ifUnlock = 1};
}

int RoleDataModel::GetActivityLuckyNum(int activityId) {
    return PairList::Find(GetActivityData().curactivityluckynumlist(), activityId).value_or(0);
}

bool RoleDataModel::ChangeActivityLuckyNum(int activityId, int addNum) {
    const auto* row = DataTable::FindActivitySetting(activityId);
    const int cap = row ? CommonUtil::ToInt32(row->LuckNum) : 0;
    // A missing row and a LuckNum of 0 both mean that there is no count, and nothing is stored.
    if (cap == 0) return false;

    const int count = GetActivityLuckyNum(activityId);
    // The count rests at the cap for one call before it starts over. With a cap of 10, a count of
    // 8 plus 3 is stored as 10, and the next change stores 0 whatever `addNum` is.
    const int next = count >= cap ? 0 : std::min(count + addNum, cap);
    PairList::Set(*GetActivityData().mutable_curactivityluckynumlist(), activityId, next);
    return true;
}

void RoleDataModel::ClearActivityLuckyNum(int activityId) {
    PairList::List& counts = *GetActivityData().mutable_curactivityluckynumlist();
    // Looks first, because Set would append a "key|0" pair for an activity that was never counted.
    if (PairList::Find(counts, activityId)) PairList::Set(counts, activityId, 0);
}
