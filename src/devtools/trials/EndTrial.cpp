#include "devtools/trials/EndTrial.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Desktop.h"

REGISTER_COMPONENT(EndTrial);

namespace {

constexpr int notKeptExitStatus = 1;

}  // namespace

void EndTrial::Start() {
    // Whoever signals the scene waits for this line: from now on the signals are watched.
    Log::Info("退出试验：等待退出信号");
}

void EndTrial::Update() {
    if (engine::Desktop::EndRequested() != engine::Desktop::EndRequest::system) return;
    const std::string path = engine::Files::DataDir() + "/" + keptFile;
    if (engine::Files::Write(path, keptText)) return;
    Log::Error("退出试验：{}", engine::Files::LastError());
    engine::Desktop::SetExitStatus(notKeptExitStatus);
}
