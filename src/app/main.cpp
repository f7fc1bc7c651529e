#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Version.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/Application.h"
#include "engine/device/Sound.h"
#include "engine/scene/Scene.h"
#include "shell/startup/AlreadyOpen.h"
#include "shell/startup/StartRefused.h"

namespace {

constexpr const char* usage = R"(Inkyears (笔耕五年): five years as a web-novel author.

usage: inkyears [--data-dir DIR] [--settings FILE] [--scene NAME]

  --data-dir DIR    where saves and preferences lie (default: $XDG_DATA_HOME/inkyears)
  --settings FILE   a JSON file that names outside services; without one the game runs offline
  --scene NAME      open a stand-alone developer scene in place of the game
  --help, --version
)";

int Refuse(const std::string& reason) {
    fmt::print(stderr, "inkyears: {}\n", reason);
    return 2;
}

// Qt and the display's own library may end the process themselves with status 1, from inside the main loop or while
// the window opens: when the display is lost. Their words go only to the detailed log, or say nothing of the game, so
// the terminal is told here as the process ends, unless the launch came to its end by its own road. A child forked to
// look at the machine's graphics tells nothing: the game does.
bool endedByItsOwnRoad = false;
pid_t launcher = 0;

extern "C" void TellAnEndFromOutside() {
    if (endedByItsOwnRoad || ::getpid() != launcher) return;
    const std::string remark = engine::Application::LastPlatformRemark();
    fmt::print(stderr, "inkyears: the window system ended the game{}\n", remark.empty() ? "" : ": " + remark);
}

int RunWindow() {
    const int status = engine::Application::Run();
    engine::Application::Shutdown();
    return status;
}

// The data folder or the settings keep this launch from starting. It says why on standard error and, where there is a
// display, on a window of its own: the window of a game already running closes by itself, any other waits for the
// player. It leaves the folder alone: whatever the engine keeps goes into a scratch folder.
int TellRefused(const Refusal& refusal) {
    const int status = Refuse(refusal.reason);
    const engine::TemporaryFolder scratch;
    engine::Files::SetDataDir(scratch.Path());
    if (engine::Application::OpenWindow("笔耕五年")) return status;
    AlreadyOpen::holder = refusal.holder;
    StartRefused::reason = refusal.notice;
    engine::Scene::Load(refusal.alreadyOpen ? "AlreadyOpen" : "StartRefused");
    RunWindow();
    return status;
}

// Tests make every flush wait this many seconds, as on a slow disk, so as to see a save that the limit cuts short.
void PretendSlowDisk() {
    const char* seconds = std::getenv("INKYEARS_SLOW_DISK");
    if (!seconds) return;
    const std::chrono::duration<double> wait(std::max(0.0, std::strtod(seconds, nullptr)));
    engine::Files::PretendSlowFlush(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
}

// Whatever holds the game up when the system's end comes, the limit tells which data folder it was.
void PrepareTheLimit() {
    engine::Application::SayAtTheLimit(
        fmt::format("inkyears: 游戏在退出信号后{}秒内没能结束，已强行退出。存档文件夹：{}",
                    engine::Application::secondsToEnd, engine::Files::DataDir()));
}

int Launch(int argc, char** argv) {
    const auto line =
        CommandLine::Parse({argv + 1, argv + argc}, {"--data-dir", "--settings", "--scene"}, {"--help", "--version"});
    if (line.error) return Refuse(*line.error + " (see --help)");
    if (!line.words.empty()) return Refuse("unexpected argument " + line.words.front() + " (see --help)");
    if (line.Has("--help") || line.Has("--version")) {
        fmt::print("{}", line.Has("--help") ? usage : "inkyears " + AppVersion() + "\n");
        return 0;
    }

    const std::string scene = line.Get("--scene", "Start");
    if (!engine::Scene::HasTemplate("Scenes/" + scene)) return Refuse("there is no scene " + scene);
    if (const auto problem = ApplySurroundings(line, engine::Application::DefaultDataDir())) {
        return TellRefused(*problem);
    }
    if (const auto problem = engine::Application::OpenWindow("笔耕五年")) return Refuse(*problem);
    engine::SoundSource::OpenDevice();
    PretendSlowDisk();
    PrepareTheLimit();

    engine::Scene::Load(scene);
    return RunWindow();
}

}  // namespace

int main(int argc, char** argv) {
    launcher = ::getpid();
    std::atexit(TellAnEndFromOutside);
    const int status = Launch(argc, argv);
    endedByItsOwnRoad = true;
    return status;
}
