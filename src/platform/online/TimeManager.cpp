/*
 * Reads and writes the stop time of rewarded videos in the loaded role's record; without a role, a
 * write is dropped after an error log.
 */
#include "platform/online/TimeManager.h"

#include "engine/Engine.h"
#include "records/RoleDataModel.h"

namespace TimeManager {
namespace {

// mutable_timedata creates the submessage when it is missing, so null means only that no role is
// loaded.
RoleData::TimeData* TimeRecord() {
    auto& role = RoleDataModel::Instance().RoleInfo;
    if (!role) Log::Error("RoleInfo是空！！！");
    return role ? role->mutable_timedata() : nullptr;
}

}  // namespace

void SetADRewardTime(std::int64_t timeStamp) {
    if (RoleData::TimeData* record = TimeRecord()) record->set_adrewardstoptimestamp(timeStamp);
}

std::int64_t GetADRewardTime() {
    const RoleData::TimeData* record = TimeRecord();
    return record ? static_cast<std::int64_t>(record->adrewardstoptimestamp()) : 0;
}

}  // namespace TimeManager
