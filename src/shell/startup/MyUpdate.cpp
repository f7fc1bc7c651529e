#include "shell/startup/MyUpdate.h"

#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(MyUpdate);

namespace {

constexpr const char* manifestName = "theVersion.txt";

// What went wrong, in words for the player; none when all went well.
using Failure = std::optional<std::string>;

Failure Unreadable(const std::string& file) {
    Log::Error("读取失败：{}（{}）", PathConstant::GetFileInStreamPath(file), Files::LastError());
    return "无法读取游戏文件，请重新安装游戏。\n" + file;
}

Failure InstallFile(const std::string& file) {
    const std::optional<std::string> bytes = Files::Read(PathConstant::GetFileInStreamPath(file));
    if (!bytes) return Unreadable(file);

    // No flush: a copy that a power cut spoils is mended at the next start.
    const std::string target = PathConstant::GetFileInPersistentPath(file);
    if (Files::Read(target) == bytes || Files::Write(target, *bytes, false)) return std::nullopt;
    Log::Error("写入失败：{}（{}）", target, Files::LastError());
    return "无法写入游戏数据，请检查存储空间和文件夹权限。\n" + file;
}

// Each line of the manifest is "path:version".
Failure InstallAll() {
    const std::optional<std::string> manifest = Files::Read(PathConstant::GetVersionStreamPath());
    if (!manifest) return Unreadable(manifestName);
    if (Failure failure = InstallFile(manifestName)) return failure;
    for (const std::string& line : Utf8::Split(*manifest, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (Failure failure = InstallFile(line.substr(0, colon))) return failure;
    }
    return std::nullopt;
}

}  // namespace

void MyUpdate::Init(Action onInstalled, FailureHandler onFailed) {
    Timer::NextFrame(this, [onInstalled = std::move(onInstalled), onFailed = std::move(onFailed)] {
        if (const Failure failure = InstallAll()) {
            if (onFailed) onFailed(*failure);
            return;
        }
        Log::Info("所有文件加载成功！");
        if (onInstalled) onInstalled();
    });
}
