#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Countdowns in real seconds that may repeat, and may count only while game time flows. They go with the scene.
// For a plain delay, Timer::After is enough.
class TimerManager : public Component {
public:
    static TimerManager& Instance();

    // Answers the task's id, which is never 0. `des` names the task for whoever debugs it.
    std::uint64_t AddTimerTask(Lifetime owner, float totalTime, Action onCompleted, const std::string& des = "",
                               bool loop = false, bool isEffectedByTimeFlow = false);
    // The task runs out silently.
    void RevokeExistSingleTask(std::uint64_t id);
    bool CheckIfExistSingleTask(std::uint64_t id) const;
    // The task counts from 0 again.
    void RefreshTime(std::uint64_t id);

    void Update() override;

private:
    struct TimerTask {
        std::uint64_t onlyId = 0;
        Lifetime owner;
        float curTime = 0;
        float totalTime = 0;
        Action onCompleted;
        std::string des;
        bool loop = false;
        bool isEffectedByTimeflow = false;
    };

    TimerTask* Find(std::uint64_t id);
    void Step(std::size_t index);

    std::uint16_t growId = 0;
    std::vector<TimerTask> curTimerTaskList;
};
