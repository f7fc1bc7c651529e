#pragma once

#include "engine/core/Lifetime.h"

struct TaskSetting;

// Pays the reward of a completed task. It is the receiver of the event GetTaskReward.
class GetTaskAwardCommand : public engine::Owner {
public:
    void OnHandle(const TaskSetting& setting) { Execute(setting); }
    // Does nothing unless the task is done and unclaimed.
    void Execute(const TaskSetting& setting);
};
