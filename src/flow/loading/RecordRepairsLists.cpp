/*
 * Brings the task lists, the tutorial steps and the furniture queue into step with their tables.
 * Tasks and tutorial steps are kept as parallel lists, so these are first made equally long, then
 * cleared of unknown ids from the back, and only then extended with new rows. The furniture repair
 * copies the saved deliveries into LevelUp, whose list of names must already be loaded, and cuts
 * its three lists to a common length.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "flow/loading/RecordRepairs.h"
#include "home/state/LevelUp.h"
#include "platform/online/VersionManage.h"
#include "records/RoleDataModel.h"
#include "rewards/tasks/TaskManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

namespace RecordRepairs {
namespace {

using CommonUtil::ToInt32;

constexpr int taskOpen = static_cast<int>(TaskStatusType::UnAccomplished);
constexpr int taskClaimed = static_cast<int>(TaskStatusType::GotAward);
constexpr int guideOpen = 1;
constexpr int guideDone = 2;
constexpr const char* firstVersionWithTutorial = "1.5.5";

// Removes one position from parallel lists, from those that have it.
template <class... Lists>
void EraseAt(int position, Lists&... lists) {
    // The signed size allows a direct comparison with the position, and a list too short to have
    // it stays unchanged.
    const auto erase = [position](auto& list) {
        if (position < std::ssize(list)) list.erase(list.begin() + position);
    };
    (erase(lists), ...);
}

void DeleteUnconfigureTask(RoleData::TaskData& tasks, bool isPublic) {
    const auto& configured = isPublic ? DataTable::PublicTask() : DataTable::NonPublicTask();
    // Status and visibility are matched to the ids before anything is erased. Missing entries
    // become open and shown, and surplus ones are cut off.
    tasks.mutable_taskstatuslist()->Resize(tasks.taskidlist_size(), taskOpen);
    tasks.mutable_showlist()->Resize(tasks.taskidlist_size(), true);
    for (int i = tasks.taskidlist_size() - 1; i >= 0; --i) {
        if (configured.contains(tasks.taskidlist(i))) continue;
        EraseAt(i, *tasks.mutable_taskidlist(), *tasks.mutable_taskstatuslist(), *tasks.mutable_showlist());
    }
}

// True only for a listed task whose reward has been claimed; an unknown task, or one merely
// finished, gives false.
bool CheckIfAccomplishedTask(int taskId, const RoleData::TaskData& tasks) {
    const auto& ids = tasks.taskidlist();
    const auto found = std::ranges::find(ids, taskId);
    return found != ids.end() && tasks.taskstatuslist(static_cast<int>(found - ids.begin())) == taskClaimed;
}

void AddNewConfigureTask(RoleData::TaskData& tasks, bool isPublic) {
    for (const TaskSetting* row : DataTable::GetTaskSettingList(isPublic)) {
        if (std::ranges::count(tasks.taskidlist(), ToInt32(row->id)) > 0) continue;
        // A task with no predecessor is shown at once, another only when its predecessor's reward
        // is claimed. Of two new tasks, where the second waits for the first, only the first is
        // shown, because it has just been added as open.
        tasks.add_showlist(row->forTaskId == "0" || CheckIfAccomplishedTask(ToInt32(row->forTaskId), tasks));
        tasks.add_taskidlist(ToInt32(row->id));
        tasks.add_taskstatuslist(taskOpen);
    }
}

}  // namespace

void InitTask() {
    RoleDataModel& model = RoleDataModel::Instance();
    for (const bool isPublic : {false, true}) {
        DeleteUnconfigureTask(model.GetAllTaskData(isPublic), isPublic);
        AddNewConfigureTask(model.GetAllTaskData(isPublic), isPublic);
    }
    // The red points are set up after both lists are complete, so they never see a half-repaired
    // one.
    for (const bool isPublic : {false, true}) TaskManager::Instance().InitTaskRedPoint(model.GetAllTaskData(isPublic));
}

void InitNewGuide() {
    RoleData::RoleInfo& role = RoleDataModel::Instance().GetRoleInfo();
    auto& ids = *role.mutable_newguidedata()->mutable_idlist();
    auto& statuses = *role.mutable_newguidedata()->mutable_accomplishstatus();
    // A step without a saved status counts as open.
    statuses.Resize(ids.size(), guideOpen);
    for (int i = ids.size() - 1; i >= 0; --i) {
        if (!DataTable::NewGuideDic().contains(ids[i])) EraseAt(i, ids, statuses);
    }
    for (const NewGuideSetting& row : DataTable::NewGuideList()) {
        if (std::ranges::count(ids, ToInt32(row.id)) > 0) continue;
        ids.Add(ToInt32(row.id));
        statuses.Add(guideOpen);
    }
    const std::string& savedBy = role.recorddata().versionrecorddata().lastupgradedversioncode();
    // A save from before the tutorial belongs to a player who needs none. This comes after the new
    // steps were added, so that they are marked done as well.
    if (VersionManage::CurVersionIsLowerThanTarget(savedBy, firstVersionWithTutorial)) {
        std::ranges::fill(statuses, guideDone);
    }
}

// Fills the queue of LevelUp from the role record. LevelUp::S must exist by then.
void InitJiaJu() {
    RoleDataModel& model = RoleDataModel::Instance();
    const RoleData::JiaJuData& furniture = model.GetRoleInfo().jiajudata();
    LevelUp& queue = *LevelUp::S;
    queue.JiajuCurUpIdList.clear();
    for (const std::string& id : furniture.curupdatingjiajulist()) queue.JiajuCurUpIdList.push_back(ToInt32(id));
    const auto& hours = furniture.curupdatingjiajumaxprogresslist();
    queue.JiajuCurUpMaxJinduList.assign(hours.begin(), hours.end());

    auto& names = queue.JiajuUPlist;
    // A repeated name loses its later position in all three lists. With names A, B, A and ids 1,
    // 2, 3, position 2 goes and A, B with 1, 2 remain. Position 0 has nothing before it to repeat.
    for (int i = static_cast<int>(names.size()) - 1; i > 0; --i) {
        if (std::find(names.begin(), names.begin() + i, names[i]) == names.begin() + i) continue;
        EraseAt(i, names, queue.JiajuCurUpIdList, queue.JiajuCurUpMaxJinduList);
    }
    // The names come from another file than the ids: keep only the deliveries that both know.
    const size_t known = std::min(names.size(), queue.JiajuCurUpIdList.size());
    names.resize(known);
    queue.JiajuCurUpIdList.resize(known);
    // Required times follow the same length; a missing one is filled with zero.
    queue.JiajuCurUpMaxJinduList.resize(known);
    // With no delivery left, the upgrade flag must not stay on.
    if (known == 0) queue.JiajuUp = false;

    constexpr int firstPhone = SettingIdConstant::Furniture_XiaoLingTong;
    // The phone is added only when the role has none, so a repeated run gives no second one.
    if (!model.FindIfHaveFurniture(firstPhone)) model.AddAJiaJu(firstPhone, -1);
}

}  // namespace RecordRepairs
