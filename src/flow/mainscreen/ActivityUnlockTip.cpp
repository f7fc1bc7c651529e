/*
 * Turns thresholds that the role has newly reached into one line of news for a kind of activity.
 * The kind selects a saved push list, a test against the role's present values and the opening
 * words of the tip. One shared scan then sets the pushed flags in the saved records, so asking
 * again with unchanged values yields nothing.
 */
#include "flow/mainscreen/ActivityUnlockTip.h"

#include <fmt/format.h>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"

namespace {

using PushList = google::protobuf::RepeatedPtrField<RoleData::ActivityPushData>;

bool ReadersReach(int threshold) {
    return RoleDataModel::Instance().GetBookData().higheastkanguo() >= threshold;
}

bool FansReach(int threshold) {
    return Role::Fans >= threshold;
}

std::optional<std::string> TakeFrom(PushList& entries, bool (*reached)(int), const char* lead) {
    const RoleData::ActivityPushData* best = nullptr;
    for (RoleData::ActivityPushData& entry : entries) {
        if (entry.pushed() || !reached(entry.val())) continue;
        // Marking comes before the choice, so lesser thresholds passed in the same jump are not
        // announced later. With 1200 fans and unpushed entries at 0, 500 and 1000, all three are
        // marked and only 1000 is named.
        entry.set_pushed(true);
        // An activity without a threshold was open from the start, which is no news.
        if (entry.val() > 0 && (!best || entry.val() >= best->val())) best = &entry;
    }
    const ActivitySetting* activity = best ? DataTable::FindActivitySetting(best->activityid()) : nullptr;
    if (!activity) return std::nullopt;
    return fmt::format("{}{}，新的行动[{}]已解锁！", lead, best->val(), activity->name);
}

}  // namespace

std::optional<std::string> ActivityUnlockTip::Take(ActivityClassifyType kind) {
    RoleData::RecordData& records = RoleDataModel::Instance().GetRecordData();
    switch (kind) {
        case ActivityClassifyType::Work:
            return TakeFrom(*records.mutable_workpushdata(), Role::AllSkillIsGreaterThanVal, "你的四维均已达到");
        case ActivityClassifyType::Egress:
            return TakeFrom(*records.mutable_egresspushdata(), ReadersReach, "你的小说最高看过数已达到");
        case ActivityClassifyType::Stream:
            return TakeFrom(*records.mutable_streampushdata(), FansReach, "你的粉丝数已达到");
        case ActivityClassifyType::Advertise:
            return TakeFrom(*records.mutable_advertisepushdata(), FansReach, "你的粉丝数已达到");
        default:
            return std::nullopt;
    }
}
