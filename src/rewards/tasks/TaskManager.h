#pragma once

#include <vector>

#include "records/RecordEnums.h"
#include "rewards/awards/AwardData.h"
#include "rewards/statistics/TaskType.h"

struct TaskSetting;
enum class RedPointType;

namespace RoleData {
class TaskData;
}

// A task's progress, as the windows show it.
struct ProcessData {
    float cur = 0;
    float target = 0;
};

// Judges tasks against the statistics and keeps their red dots. `isPublic` picks the account's list over the role's.
class TaskManager {
public:
    static TaskManager& Instance();

    // Judging completes an open task whose condition is met, and tells the windows. It answers whether that happened.
    void HandleTaskByTaskType(TaskType type, bool isPublic);
    bool JudgeSingleTask(int taskId, bool isPublic);
    // The condition alone, which changes nothing.
    bool JudgeTaskAccomplishById(int taskId, bool isPublic);
    // Marks a task done, with its open prerequisites.
    void AccomplishTask(int taskId, bool isPublic);

    // For display.
    std::vector<AwardData> GetTaskAwardData(const TaskSetting& setting);
    ProcessData GetTaskProcess(const TaskSetting& setting);
    TaskBigType GetTaskBigTypeById(int taskId);
    // The first unclaimed task of the newcomer chain; null when the chain is done.
    const TaskSetting* FindNeareastNewComerTask();

    // A task's red dot is lit while its reward waits.
    void InitTaskRedPoint(const RoleData::TaskData& tasks);
    static RedPointType GetTaskRedPointType(TaskBigType bigType);
    void RedPointStatusChange(TaskBigType bigType, int taskId, bool on);
};
