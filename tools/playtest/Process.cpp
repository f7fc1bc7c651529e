/*
 * Runs a play function as one launch of the game and answers whether it passed. Run takes the data
 * folder, plays, pictures the screen if an exception ends the play, and shuts the game down.
 * RunApart does this in a forked child, so game state and crashes stay out of the caller, and only
 * the exit status carries the verdict back.
 */
#include "playtest/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/device/Application.h"
#include "engine/device/Probe.h"
#include "shell/startup/AlreadyOpen.h"

namespace Process {

namespace {

std::function<int()>& FailedChecks() {
    static std::function<int()> count;
    return count;
}

int FailedChecksSoFar() {
    // Without a registered counter, no checks count as failed.
    return FailedChecks() ? FailedChecks()() : 0;
}

}  // namespace

void CountFailedChecksWith(std::function<int()> failedChecks) {
    FailedChecks() = std::move(failedChecks);
}

bool Run(const std::function<void()>& play, const std::string& failureShot) {
    // As in the game, the launch takes its data folder before anything else, and is refused one that another holds.
    const engine::FolderLock::Result lock = engine::FolderLock::Take(Files::DataDir());
    if (lock.outcome != engine::FolderLock::Outcome::taken) {
        using Outcome = engine::FolderLock::Outcome;
        // A holder that is not known is treated as being on this machine.
        const bool here = !lock.holder || lock.holder->thisMachine;
        fmt::print(stderr, "playtest: {}\n",
                   lock.outcome == Outcome::heldElsewhere && here ? AlreadyOpen::notice
                   : lock.outcome == Outcome::heldElsewhere       ? "held on another machine: " + lock.reason
                   : lock.outcome == Outcome::starting            ? lock.reason
                   : lock.outcome == Outcome::leftOver            ? "cannot take the data folder: " + lock.reason
                                                                  : "cannot write to the data folder: " + lock.reason);
        return false;
    }
    bool passed = true;
    try {
        play();
    } catch (const std::exception& failure) {
        passed = false;
        const std::filesystem::path file = std::filesystem::absolute(failureShot);
        Files::MakeFolder(file.parent_path());
        // Must come before the shutdown, while the screen of the failed moment is still there.
        engine::Probe::Screenshot(file);
        fmt::print(stderr, "playtest: {}\nplaytest: the screen is in {}\n", failure.what(), file.string());
    }
    engine::Application::Shutdown();
    // Read after the shutdown, so defects logged while closing, or since the last step, fail the
    // run too.
    return Log::TakeDefects().empty() && passed;
}

bool RunApart(const std::function<void()>& play, const std::string& failureShot) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Checks that failed in the parent before the launch are the parent's to report.
        const int failedBefore = FailedChecksSoFar();
        const bool played = Run(play, failureShot);
        // The child starts with a copy of the parent's count: with 2 failed before, ending at 2
        // passes and ending at 3 fails.
        const bool passed = played && FailedChecksSoFar() == failedBefore;
        // Needed because _exit ends the process without flushing stdio or running the exit
        // handlers inherited from the parent.
        std::fflush(nullptr);
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a failed wait and a child killed by a signal all count as not passed.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Process
