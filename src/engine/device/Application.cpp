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

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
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
// A game told to end by the system saves first; one that has not ended this long after the first signal is ended all
// the same, however many signals follow.
constexpr unsigned secondsToEnd = 5;

// The signal handler only writes a byte here; the main loop reads it and asks the game to end.
int endSignals[2] = {-1, -1};
std::atomic_flag endSignalled;

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char signalled = 1;
    (void)!::write(endSignals[1], &signalled, 1);
    // The limit counts from the first signal: a later one neither ends the game while it saves nor puts the end off.
    if (!endSignalled.test_and_set()) ::alarm(secondsToEnd);
    errno = saved;
}

// The limit ends the game by SIGALRM, whatever the launcher left it as: ignored or blocked, it would never come.
void AllowTheLimit() {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigemptyset(&byDefault.sa_mask);
    ::sigaction(SIGALRM, &byDefault, nullptr);
    sigset_t limit;
    ::sigemptyset(&limit);
    ::sigaddset(&limit, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &limit, nullptr);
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
