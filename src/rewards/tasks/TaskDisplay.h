#pragma once

#include <string>
#include <vector>

#include "shell/util/GameEnums.h"

struct TaskSetting;

// How the task windows present tasks.
namespace TaskDisplay {

// The tasks that a tab of the task window lists: those that are done, then the open ones, each in their sort order.
std::vector<const TaskSetting*> Listed(TaskBigType group);

// A task's progress as "3/5", and as a share of its bar.
std::string ProgressText(const TaskSetting& task);
float ProgressShare(const TaskSetting& task);
// A picture of what the task is about.
std::string Icon(const TaskSetting& task);

}  // namespace TaskDisplay
