/*
 * Steps frames and counts callbacks in `runs` to check when one-off, looping and gated tasks fire.
 * Tasks belong to `owner`, whose end of life stops them just as a revoke does.
 */
#include "shell/timers/TimerManager.h"

#include "flow/clock/Main.h"
#include "shell/ShellTest.h"

namespace {

class Timers : public ShellTest {
protected:
    std::uint64_t Add(float seconds, bool loop, bool gated) {
        return timers.AddTimerTask(
            &owner, seconds, [this] { ++runs; }, "", loop, gated);
    }

    TimerManager& timers = TimerManager::Instance();
    Owner owner;
    int runs = 0;
};

TEST_F(Timers, RunOnceAndCanBeRestarted) {
    const std::uint64_t id = Add(3, false, false);
    Run(2);
    timers.RefreshTime(id);
    // The refresh at 2 s starts the 3 s over: after 2.9 s more nothing has run, after 3.1 s the
    // task has.
    Run(2.9F);
    EXPECT_EQ(runs, 0);
    Run(0.2F);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timers.CheckIfExistSingleTask(id));
}

TEST_F(Timers, LoopUntilRevokedOrOrphaned) {
    const std::uint64_t revoked = Add(2, true, false);
    const std::uint64_t orphaned = Add(2, true, false);
    Run(4.2F);
    timers.RevokeExistSingleTask(revoked);
    Run(2.1F);
    owner.EndLifetime();
    Run(4);
    // Both loops run at 2 s and 4 s, which makes four; the orphaned one alone adds the fifth at 6
    // s.
    EXPECT_EQ(runs, 5);
    EXPECT_FALSE(timers.CheckIfExistSingleTask(revoked) || timers.CheckIfExistSingleTask(orphaned));
}

TEST_F(Timers, AGatedTaskCountsFlowingTimeAndALongPauseDelaysItByHalfASecond) {
    Add(3, false, true);
    Add(0, false, true);  // Due while time stands still.
    Run(60);
    Main::TimeFlow = true;
    Run(0.4F);
    EXPECT_EQ(runs, 0);
    Run(0.2F);
    EXPECT_EQ(runs, 1);
    Run(2.5F);
    // About 3.1 s have flowed by now, so the 3 s task has run; the 60 s of standstill did not
    // count towards it.
    EXPECT_EQ(runs, 2);
}

TEST_F(Timers, TasksAddedByACallbackWaitForTheNextFrame) {
    timers.AddTimerTask(&owner, 0, [this] {
        for (int i = 0; i < 20; ++i) Add(0, false, false);
    });
    Run(0.02F);
    EXPECT_EQ(runs, 0);
    Run(0.02F);
    EXPECT_EQ(runs, 20);
}

}  // namespace
