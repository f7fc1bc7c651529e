#include "flow/saves/UntoldNotices.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/util/JsonText.h"
#include "shell/util/PathConstant.h"

namespace UntoldNotices {
namespace {

constexpr const char* fileName = "notices.untold";
// Far more than the notices of every slot, the backup and a download together.
constexpr std::int64_t largest = 1 << 20;

std::string FilePath() {
    return PathConstant::GetArchiveParentFolderPath() + "/" + fileName;
}

}  // namespace

std::vector<std::string> All() {
    const std::string path = FilePath();
    if (!Files::Exists(path)) return {};
    const std::optional<std::string> bytes = Files::Size(path) <= largest ? Files::Read(path) : std::nullopt;
    const nlohmann::json notices = bytes ? JsonText::Parse(*bytes) : nlohmann::json(nullptr);
    const auto isText = [](const nlohmann::json& notice) { return notice.is_string(); };
    if (!notices.is_array() || !std::ranges::all_of(notices, isText)) {
        Log::Error("无法读取{}：内容有误", path);
        return {};
    }
    return notices.get<std::vector<std::string>>();
}

void Keep(const std::string& notice) {
    std::vector<std::string> notices = All();
    if (std::ranges::count(notices, notice) > 0) return;
    notices.push_back(notice);
    if (!Files::Write(FilePath(),
                      nlohmann::json(notices).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) {
        Log::Error("无法记下要告诉玩家的提示：{}", Files::LastError());
    }
}

void Told() {
    // Only the file that Keep writes: a folder under its name is not the game's to delete.
    if (Files::IsFolder(FilePath())) return;
    if (!Files::Remove(FilePath())) Log::Error("无法清除{}：{}", FilePath(), Files::LastError());
}

}  // namespace UntoldNotices
