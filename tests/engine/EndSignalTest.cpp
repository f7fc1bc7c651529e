#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devtools/trials/EndTrial.h"
#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/Application.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the scene says once its main loop runs, and so once the signals are watched.
constexpr const char* readyLine = "退出试验：等待退出信号";

// How a launch was left before the game itself started: only calls that are safe between fork and exec.
using Launcher = void (*)();

// How the game ended, and how long after a given moment; `seconds` is negative where it was killed for outliving the
// time it was given.
struct Ended {
    int status = 0;
    double seconds = 0;
};

// This process's environment, with a headless window, no sound device, every line of the log, and every flush waiting
// `flushSeconds`.
std::vector<std::string> Environment(double flushSeconds) {
    const std::vector<std::string> ours = {"QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=software",
                                           "ALSOFT_DRIVERS=null", "INKYEARS_VERBOSE=1",
                                           "INKYEARS_SLOW_DISK=" + std::to_string(flushSeconds)};
    std::vector<std::string> environment = ours;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view named(*variable, std::string_view(*variable).find('=') + 1);
        if (std::ranges::none_of(ours, [named](const std::string& our) { return our.starts_with(named); })) {
            environment.emplace_back(*variable);
        }
    }
    return environment;
}

// As execve takes them, ending in a null pointer.
std::vector<char*> Pointers(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// The game itself (the tests run in the build folder), started afresh on the scene EndTrial in a data folder of its
// own, headless, on a disk where every flush waits `flushSeconds`. Its standard error goes to a file.
class GameProcess {
public:
    explicit GameProcess(double flushSeconds, Launcher launcher = nullptr) {
        fs::create_directories(Data());
        const std::vector<std::string> line = {"./inkyears", "--data-dir", Data(), "--scene", "EndTrial"};
        const std::vector<std::string> environment = Environment(flushSeconds);
        // Made before the fork: the child of a process with threads may only make async-signal-safe calls.
        const std::vector<char*> arguments = Pointers(line);
        const std::vector<char*> variables = Pointers(environment);
        const std::string errors = Errors();
        const int said = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        process = ::fork();
        if (process == 0) {
            ::dup2(said, STDOUT_FILENO);
            ::dup2(said, STDERR_FILENO);
            if (launcher) launcher();
            ::execve(arguments[0], arguments.data(), variables.data());
            ::_exit(127);
        }
        ::close(said);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (process <= 0 || ended) return;
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
    }

    std::string Data() const { return folder.Path() + "/data"; }
    std::string Said() const { return engine::Files::Read(Errors()).value_or(""); }

    // Waits for the main loop, within a bound.
    bool AwaitReady() const {
        for (const Clock::time_point start = Clock::now(); Clock::now() - start < std::chrono::seconds(60);) {
            if (Said().find(readyLine) != std::string::npos) return true;
            if (::waitpid(process, nullptr, WNOHANG) == process) return false;
            std::this_thread::sleep_for(milliseconds(20));
        }
        return false;
    }

    void Signal(int signal) const { ::kill(process, signal); }

    // How the game ended within `limit` of `from`; it is killed when it outlives the limit.
    Ended AwaitEnd(Clock::time_point from, std::chrono::seconds limit) {
        Ended end;
        while (::waitpid(process, &end.status, WNOHANG) != process) {
            if (Clock::now() - from > limit) {
                ::kill(process, SIGKILL);
                ::waitpid(process, &end.status, 0);
                ended = true;
                end.seconds = -1;
                return end;
            }
            std::this_thread::sleep_for(milliseconds(10));
        }
        ended = true;
        end.seconds = std::chrono::duration<double>(Clock::now() - from).count();
        return end;
    }

    std::optional<std::string> Kept() const { return engine::Files::Read(Data() + "/" + EndTrial::keptFile); }
    bool Locked() const { return fs::exists(Data() + "/" + engine::FolderLock::fileName); }

private:
    std::string Errors() const { return folder.Path() + "/errors.txt"; }

    engine::TemporaryFolder folder;
    pid_t process = -1;
    bool ended = false;
};

std::string StatusOf(const Ended& end) {
    if (WIFEXITED(end.status)) return "status " + std::to_string(WEXITSTATUS(end.status));
    if (WIFSIGNALED(end.status)) return "signal " + std::to_string(WTERMSIG(end.status));
    return "?";
}

}  // namespace

// However many of the ending signals come while the game saves, a few milliseconds apart or at once, the save finishes
// and the game ends by itself, letting go of its folder.
TEST(EndSignals, MoreSignalsWhileTheGameSavesWaitForTheSave) {
    const std::vector<std::vector<int>> rows = {
        {SIGTERM, SIGTERM}, {SIGTERM, SIGINT}, {SIGINT, SIGINT, SIGINT}, {SIGHUP, SIGTERM, SIGHUP, SIGTERM, SIGINT}};
    for (const std::vector<int>& signals : rows) {
        SCOPED_TRACE(::testing::PrintToString(signals));
        GameProcess game(0.4);
        ASSERT_TRUE(game.AwaitReady()) << game.Said();
        const Clock::time_point first = Clock::now();
        for (const int signal : signals) {
            game.Signal(signal);
            std::this_thread::sleep_for(milliseconds(3));
        }
        // And one well inside the save.
        std::this_thread::sleep_for(milliseconds(150));
        game.Signal(signals.front());
        const Ended end = game.AwaitEnd(first, std::chrono::seconds(10));
        EXPECT_EQ(StatusOf(end), "status 0") << game.Said();
        EXPECT_EQ(game.Kept(), EndTrial::keptText) << "the save did not finish";
        EXPECT_FALSE(game.Locked());
    }
}

// The status the game sets as it ends is the status it ends with: 1 where what it was asked to keep was not kept.
TEST(EndSignals, TheGameEndsWithTheStatusItSet) {
    struct Row {
        const char* name;
        bool keptFileBlocked;  // A folder stands in the kept file's place.
        const char* status;
    };
    for (const Row& row : {Row{"kept", false, "status 0"}, Row{"not kept", true, "status 1"}}) {
        SCOPED_TRACE(row.name);
        GameProcess game(0);
        if (row.keptFileBlocked) fs::create_directories(game.Data() + "/" + EndTrial::keptFile + "/in-the-way");
        ASSERT_TRUE(game.AwaitReady()) << game.Said();
        game.Signal(SIGTERM);
        const Ended end = game.AwaitEnd(Clock::now(), std::chrono::seconds(10));
        EXPECT_EQ(StatusOf(end), row.status) << game.Said();
        EXPECT_FALSE(game.Locked());
    }
}

// A game whose save does not finish is ended five seconds after the first signal: a later one does not put that off,
// and neither does a launcher that left SIGALRM ignored or blocked. It ends with status 1, says so on standard error
// naming its data folder, and lets go of the folder.
TEST(EndSignals, TheLimitCountsFromTheFirstSignalAndIsTold) {
    const std::vector<std::pair<const char*, Launcher>> launchers = {
        {"as usual", nullptr},
        {"with SIGALRM ignored", [] { ::signal(SIGALRM, SIG_IGN); }},
        {"with SIGALRM blocked",
         [] {
             sigset_t blocked;
             ::sigemptyset(&blocked);
             ::sigaddset(&blocked, SIGALRM);
             ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
         }},
    };
    // All at once, since each takes the whole limit; a flush far longer than the limit never finishes.
    constexpr double neverFlushes = 60;
    std::vector<std::unique_ptr<GameProcess>> games;
    for (const auto& [name, launcher] : launchers)
        games.push_back(std::make_unique<GameProcess>(neverFlushes, launcher));
    for (const auto& game : games) ASSERT_TRUE(game->AwaitReady()) << game->Said();
    const Clock::time_point first = Clock::now();
    for (const auto& game : games) game->Signal(SIGTERM);
    std::this_thread::sleep_for(milliseconds(4000));
    for (const auto& game : games) game->Signal(SIGHUP);
    std::vector<Ended> ends;
    for (const auto& game : games) ends.push_back(game->AwaitEnd(first, std::chrono::seconds(12)));
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(launchers[i].first);
        const GameProcess& game = *games[i];
        const Ended& end = ends[i];
        ASSERT_GE(end.seconds, 0) << "the game was never ended";
        EXPECT_EQ(StatusOf(end), "status " + std::to_string(engine::Application::limitExitStatus)) << game.Said();
        EXPECT_GT(end.seconds, engine::Application::secondsToEnd - 0.1);
        EXPECT_LT(end.seconds, engine::Application::secondsToEnd + 1.5) << "the later signal put the end off";
        EXPECT_NE(game.Said().find("已强行退出。存档文件夹：" + game.Data() + "\n"), std::string::npos) << game.Said();
        EXPECT_FALSE(game.Locked()) << "the game left its lock behind";
        EXPECT_FALSE(game.Kept()) << "the save was not cut short";
    }
}
