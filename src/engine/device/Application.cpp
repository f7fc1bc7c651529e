#include "engine/device/Application.h"

#include <fcntl.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <deque>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Prefs.h"
#include "engine/device/Desktop.h"
#include "engine/device/Sound.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"

namespace engine::Application {
namespace {

constexpr int frameMilliseconds = 16;
// After a stall the game picks up where it was, in place of leaping ahead.
constexpr float longestFrameSeconds = 0.1F;
// How long the limit waits for standard error to take its line before the game is ended without it.
constexpr unsigned secondsToTell = 1;

// The signal handler only writes a byte here; the main loop reads it and asks the game to end.
int endSignals[2] = {-1, -1};
std::atomic_flag endSignalled;

// What the limit's handler reads. Each text is kept where it was made for as long as the process lasts, so that the
// handler never reads one that is being changed, moved or freed.
Immortal<std::deque<std::string>> limitTexts;
std::atomic<const std::string*> limitLine = nullptr;
static_assert(std::atomic<const std::string*>::is_always_lock_free, "the limit's handler may not wait for a lock");

const std::string* KeepForTheLimit(std::string text) {
    return &limitTexts->emplace_back(std::move(text));
}

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char signalled = 1;
    (void)!::write(endSignals[1], &signalled, 1);
    // The limit counts from the first signal: a later one neither ends the game while it saves nor puts the end off.
    if (!endSignalled.test_and_set()) ::alarm(secondsToEnd);
    errno = saved;
}

// The limit's end: nothing here allocates, locks or waits but for the write, which the next alarm cuts short.
extern "C" void OnLimit(int) {
    ::alarm(secondsToTell);
    if (const std::string* line = limitLine.load()) {
        for (size_t told = 0; told < line->size();) {
            const ssize_t written = ::write(STDERR_FILENO, line->data() + told, line->size() - told);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            told += static_cast<size_t>(written);
        }
    }
    // The lock goes last, once the game does nothing but end: a launch that comes now finds the folder free.
    FolderLock::ReleaseFromSignalHandler();
    ::_exit(limitExitStatus);
}

// The limit ends the game by SIGALRM, whatever the launcher left it as: ignored or blocked, it would never come. Its
// handler goes back to the default as it starts and leaves the next alarm open, so that a line that standard error
// does not take keeps the game from ending no longer than that alarm.
void AllowTheLimit() {
    struct sigaction limit {};
    limit.sa_handler = OnLimit;
    ::sigemptyset(&limit.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaddset(&limit.sa_mask, signal);
    limit.sa_flags = SA_RESETHAND | SA_NODEFER;
    ::sigaction(SIGALRM, &limit, nullptr);
    sigset_t unblocked;
    ::sigemptyset(&unblocked);
    ::sigaddset(&unblocked, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
}

// Hands SIGTERM, SIGINT and SIGHUP to the game as a request to end, for as long as it lives. A logout may send SIGHUP
// right after SIGTERM, and a user may press Ctrl-C twice: the game saves once, and ends when that save is whole.
std::unique_ptr<QSocketNotifier> WatchEndSignals() {
    if (endSignals[0] < 0 && ::pipe2(endSignals, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    auto watch = std::make_unique<QSocketNotifier>(endSignals[0], QSocketNotifier::Read);
    QObject::connect(watch.get(), &QSocketNotifier::activated, [] {
        char signalled = 0;
        while (::read(endSignals[0], &signalled, 1) == 1) Desktop::RequestEnd(Desktop::EndRequest::system);
    });
    AllowTheLimit();
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    return watch;
}

}  // namespace

void SayAtTheLimit(std::string line) {
    if (!line.ends_with('\n')) line += '\n';
    limitLine = KeepForTheLimit(std::move(line));
}

std::string DefaultDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/inkyears";
}

std::optional<std::string> OpenWindow(const std::string& title) {
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        return "no display to open a window on (DISPLAY is not set)";
    }
    Stage::Open(title);
    return std::nullopt;
}

int Run() {
    const std::unique_ptr<QSocketNotifier> endSignalWatch = WatchEndSignals();
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&sinceLastFrame] {
        const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) * 1e-9F;
        sinceLastFrame.restart();
        Frame::Step(std::min(seconds, longestFrameSeconds));
        Stage::Instance().Present();
        // Not quit(), which would ask the window, and so the game, once more.
        if (Desktop::QuitRequested()) QCoreApplication::exit(Desktop::ExitStatus());
    });
    frames.start(frameMilliseconds);
    return QGuiApplication::exec();
}

std::string LastPlatformRemark() {
    return Stage::LastRemark();
}

void Shutdown() {
    Files::FinishBackground();
    World::Close();
    Prefs::Save();
    Steps::CloseWeb();
    SoundSource::CloseDevice();
    Stage::Close();
    // Last, once nothing is left to write into the folder.
    FolderLock::Release();
}

}  // namespace engine::Application
