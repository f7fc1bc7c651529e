/*
 * Holds the tasks in a list that Update walks once a frame, while Step advances, fires, repeats or
 * drops the task at one index. Step is the one place that erases, so its index stays good while a
 * callback adds or revokes tasks.
 */
#include "shell/timers/TimerManager.h"

#include <algorithm>

#include "shell/startup/GameCtrlManager.h"
#include "shell/util/CGameTime.h"
#include "shell/util/RandomManager.h"

namespace {

// What a task that falls due while game time stands still waits once time flows again.
constexpr float graceSeconds = 0.5F;

}  // namespace

TimerManager& TimerManager::Instance() {
    static Ref<TimerManager> instance;
    if (!instance) instance = Node::Create("TimerManager").Add<TimerManager>();
    return *instance;
}

std::uint64_t TimerManager::AddTimerTask(Lifetime owner, float totalTime, Action onCompleted, const std::string& des,
                                         bool loop, bool isEffectedByTimeFlow) {
    ++growId;
    // The parts do not overlap: growId * 1000 is at most 65,535,000, below the 100,000,000 that
    // one second adds. Second 1000, growId 7 and random 42 give 100000007042.
    const std::uint64_t id = CGameTime::GetTimeStamp() * 100'000'000 + growId * 1000 + RandomManager::Next(0, 1000);
    curTimerTaskList.push_back({id, owner, 0, totalTime, std::move(onCompleted), des, loop, isEffectedByTimeFlow});
    return id;
}

TimerManager::TimerTask* TimerManager::Find(std::uint64_t id) {
    const auto found = std::ranges::find(curTimerTaskList, id, &TimerTask::onlyId);
    return found == curTimerTaskList.end() ? nullptr : &*found;
}

void TimerManager::RevokeExistSingleTask(std::uint64_t id) {
    if (TimerTask* task = Find(id)) {
        // Disarmed rather than erased, since this may be called from a callback during the walk.
        // The id is still found until the task runs out.
        task->onCompleted = {};
        task->loop = false;
    }
}

bool TimerManager::CheckIfExistSingleTask(std::uint64_t id) const {
    return std::ranges::find(curTimerTaskList, id, &TimerTask::onlyId) != curTimerTaskList.end();
}

void TimerManager::RefreshTime(std::uint64_t id) {
    if (TimerTask* task = Find(id)) task->curTime = 0;
}

// Last to first, so that neither a task that ends nor one that a callback adds disturbs the walk.
void TimerManager::Update() {
    for (std::size_t index = curTimerTaskList.size(); index-- > 0;) Step(index);
}

void TimerManager::Step(std::size_t index) {
    TimerTask& task = curTimerTaskList[index];
    if (task.owner.Alive()) {
        const bool running =
            !task.isEffectedByTimeflow || GameCtrlManager::Instance().GetTimeFlowStatus() == GameTimeFlow::Flow;
        // Tested before the time is added, so a task fires one Update after it reaches its total:
        // with 1 second and frames of 0.4 it stands at 1.2 after the third and fires in the
        // fourth.
        if (task.curTime < task.totalTime) {
            if (running) task.curTime += Frame::Delta();
            return;
        }
        if (!running) {
            task.totalTime = task.curTime + graceSeconds;
            return;
        }
        // Runs a copy, because the callback may revoke its own task or make the list reallocate,
        // which would destroy the original while it runs.
        if (task.onCompleted) engine::Shielded(Action(task.onCompleted));
    }

    // The callback may have moved the list.
    const auto finished = curTimerTaskList.begin() + static_cast<std::ptrdiff_t>(index);
    // Read after the callback, so a loop that revoked itself ends here.
    if (finished->loop && finished->owner.Alive()) {
        finished->curTime = 0;
    } else {
        curTimerTaskList.erase(finished);
    }
}
