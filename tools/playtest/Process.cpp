#include "playtest/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Probe.h"

namespace Process {

bool Run(const std::function<void()>& play, const std::string& failureShot) {
    bool passed = true;
    try {
        play();
    } catch (const std::exception& failure) {
        passed = false;
        const std::filesystem::path file = std::filesystem::absolute(failureShot);
        Files::MakeFolder(file.parent_path());
        engine::Probe::Screenshot(file);
        fmt::print(stderr, "playtest: {}\nplaytest: the screen is in {}\n", failure.what(), file.string());
    }
    engine::Application::Shutdown();
    return Log::TakeDefects().empty() && passed;
}

bool RunApart(const std::function<void()>& play, const std::string& failureShot) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool passed = Run(play, failureShot);
        std::fflush(nullptr);
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Process
