#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Desktop.h"

namespace {

namespace Desktop = engine::Desktop;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

int ready[2] = {-1, -1};

// Says to the test that the main loop runs, and so that the signals are watched.
class Running : public Component {
    void Start() override {
        const char running = 1;
        (void)!::write(ready[1], &running, 1);
    }
};

// Takes every request to end and never ends by itself, as a game caught in a save that does not finish.
class NeverEnds : public Running {
    void Update() override { Desktop::TakeEndRequest(); }
};

// Saves for a while in the frame of the request, as the game does on the system's, and lets the request end it.
class SavesThenEnds : public Running {
    void Update() override {
        if (Desktop::EndRequested() == Desktop::EndRequest::none) return;
        std::this_thread::sleep_for(milliseconds(400));
        const char saved = 2;
        (void)!::write(ready[1], &saved, 1);
    }
};

struct Launch {
    pid_t process = -1;
    int said = -1;  // What the launch tells the test.
};

// The main loop in a child process, with `game` in its scene, launched as `launcher` leaves it.
template <class Game>
Launch Start(const std::function<void()>& launcher = {}) {
    EXPECT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        if (launcher) launcher();
        Node::Create("game").Add<Game>();
        const int status = engine::Application::Run();
        ::_exit(status);
    }
    ::close(ready[1]);
    Launch launch{.process = child, .said = ready[0]};
    pollfd heard{.fd = launch.said, .events = POLLIN, .revents = 0};
    char running = 0;
    EXPECT_TRUE(::poll(&heard, 1, 20000) == 1 && ::read(launch.said, &running, 1) == 1) << "the launch did not run";
    return launch;
}

// How the launch ended, within `limit`, and how long after `from`; it is killed when it outlives the limit.
struct Ended {
    int status = 0;
    double seconds = 0;
};
Ended AwaitEnd(const Launch& launch, Clock::time_point from, std::chrono::seconds limit) {
    Ended ended;
    while (::waitpid(launch.process, &ended.status, WNOHANG) != launch.process) {
        if (Clock::now() - from > limit) {
            ::kill(launch.process, SIGKILL);
            ::waitpid(launch.process, &ended.status, 0);
            ended.seconds = -1;
            return ended;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    ended.seconds = std::chrono::duration<double>(Clock::now() - from).count();
    return ended;
}

}  // namespace

// However many of the ending signals come while the game saves, a few milliseconds apart or at once, the save finishes
// and the game ends by itself.
TEST(EndSignals, MoreSignalsWhileTheGameSavesWaitForTheSave) {
    const std::vector<std::vector<int>> rows = {
        {SIGTERM, SIGTERM}, {SIGTERM, SIGINT}, {SIGINT, SIGINT, SIGINT}, {SIGHUP, SIGTERM, SIGHUP, SIGTERM, SIGINT}};
    for (const std::vector<int>& signals : rows) {
        SCOPED_TRACE(::testing::PrintToString(signals));
        const Launch launch = Start<SavesThenEnds>();
        const Clock::time_point first = Clock::now();
        for (const int signal : signals) {
            ::kill(launch.process, signal);
            std::this_thread::sleep_for(milliseconds(3));
        }
        // And one well inside the save.
        std::this_thread::sleep_for(milliseconds(150));
        ::kill(launch.process, signals.front());
        const Ended ended = AwaitEnd(launch, first, std::chrono::seconds(10));
        char saved = 0;
        EXPECT_TRUE(::read(launch.said, &saved, 1) == 1 && saved == 2) << "the save did not finish";
        ::close(launch.said);
        ASSERT_TRUE(WIFEXITED(ended.status)) << "ended by signal " << WTERMSIG(ended.status);
        EXPECT_EQ(WEXITSTATUS(ended.status), 0);
    }
}

// A game that does not end is ended five seconds after the first signal: a later one does not put that off, and
// neither does a launcher that left SIGALRM ignored or blocked.
TEST(EndSignals, TheLimitCountsFromTheFirstSignalHoweverTheGameWasLaunched) {
    const std::vector<std::pair<const char*, std::function<void()>>> launchers = {
        {"as usual", {}},
        {"with SIGALRM ignored", [] { std::signal(SIGALRM, SIG_IGN); }},
        {"with SIGALRM blocked",
         [] {
             sigset_t blocked;
             sigemptyset(&blocked);
             sigaddset(&blocked, SIGALRM);
             ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
         }},
    };
    // All at once, since each takes the whole limit.
    std::vector<Launch> launches;
    for (const auto& [name, launcher] : launchers) launches.push_back(Start<NeverEnds>(launcher));
    const Clock::time_point first = Clock::now();
    for (const Launch& launch : launches) ::kill(launch.process, SIGTERM);
    std::this_thread::sleep_for(milliseconds(4000));
    for (const Launch& launch : launches) ::kill(launch.process, SIGHUP);
    std::vector<Ended> ends;
    for (const Launch& launch : launches) {
        ends.push_back(AwaitEnd(launch, first, std::chrono::seconds(12)));
        ::close(launch.said);
    }
    for (size_t i = 0; i < launches.size(); ++i) {
        SCOPED_TRACE(launchers[i].first);
        const Ended& ended = ends[i];
        ASSERT_GE(ended.seconds, 0) << "the game was never ended";
        ASSERT_TRUE(WIFSIGNALED(ended.status));
        EXPECT_EQ(WTERMSIG(ended.status), SIGALRM);
        EXPECT_GT(ended.seconds, 4.9);
        EXPECT_LT(ended.seconds, 6.5) << "the later signal put the end off";
    }
}
