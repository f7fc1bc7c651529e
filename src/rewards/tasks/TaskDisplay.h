#pragma once

#include <string>
#include <vector>

#include "shell/util/GameEnums.h"

struct TaskSetting;

// How the task windows present tasks.
namespace TaskDisplay {

// The tasks that a tab of the task window lists, in the order of Ordered.
std::vector<const TaskSetting*> Listed(TaskBigType group);
// Puts tasks in the order the window lists them: the done ones first, then the open ones, each group in sort order.
// The sort takes, for each place from the first, the first task of the smallest sort number among those after it and
// swaps it into that place, so tasks of equal number need not keep their order.
std::vector<const TaskSetting*> Ordered(std::vector<const TaskSetting*> tasks);

// A task's progress as "3/5", and as a share of its bar.
std::string ProgressText(const TaskSetting& task);
float ProgressShare(const TaskSetting& task);
// A picture of what the task is about.
std::string Icon(const TaskSetting& task);

}  // namespace TaskDisplay
