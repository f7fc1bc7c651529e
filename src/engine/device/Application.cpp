#include "engine/device/Application.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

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
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&sinceLastFrame] {
        const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) * 1e-9F;
        sinceLastFrame.restart();
        Frame::Step(std::min(seconds, longestFrameSeconds));
        Stage::Instance().Present();
        if (Desktop::QuitRequested()) QCoreApplication::quit();
    });
    frames.start(frameMilliseconds);
    return QGuiApplication::exec();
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
