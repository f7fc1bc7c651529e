#pragma once

#include "records/RecordEnums.h"
#include "rewards/statistics/TaskType.h"
#include "shell/util/GameEnums.h"

struct TaskSetting;

// What a row of the task table says about its task.
namespace TaskRow {

int Id(const TaskSetting& task);
TaskType Type(const TaskSetting& task);
TaskBigType Group(const TaskSetting& task);
// Whether it is the account's rather than the role's.
bool IsPublic(const TaskSetting& task);
// Its status in the list it belongs to.
TaskStatusType Status(const TaskSetting& task);

// Its neighbours in its chain; null at either end.
const TaskSetting* Prerequisite(const TaskSetting& task);
const TaskSetting* Next(const TaskSetting& task);

// Whether the statistics meet its condition.
bool IsMet(const TaskSetting& task, bool isPublic);

}  // namespace TaskRow
