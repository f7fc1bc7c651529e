#include "flow/saves/UntoldNotices.h"

#include <algorithm>
#include <ranges>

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

// A notice is its text, or, where it tells of a copy kept beside the slots, the text with that copy's name.
std::optional<Notice> FromJson(const nlohmann::json& entry) {
    if (entry.is_string()) return Notice{entry.get<std::string>(), ""};
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("text") || !entry.contains("kept")) return {};
    const nlohmann::json& text = entry["text"];
    const nlohmann::json& kept = entry["kept"];
    // The name is only ever looked up beside the slots, so it must be one name there and no path.
    if (!text.is_string() || !kept.is_string() || !Files::IsPlainName(kept.get<std::string>())) return {};
    return Notice{text.get<std::string>(), kept.get<std::string>()};
}

nlohmann::json ToJson(const Notice& notice) {
    if (notice.kept.empty()) return notice.text;
    return {{"text", notice.text}, {"kept", notice.kept}};
}

std::vector<Notice> Waiting() {
    const std::string path = FilePath();
    if (!Files::Exists(path)) return {};
    const std::optional<std::string> bytes = Files::Size(path) <= largest ? Files::Read(path) : std::nullopt;
    const nlohmann::json entries = bytes ? JsonText::Parse(*bytes) : nlohmann::json(nullptr);
    std::vector<Notice> notices;
    if (entries.is_array()) {
        for (const nlohmann::json& entry : entries) {
            const std::optional<Notice> notice = FromJson(entry);
            if (!notice) break;
            notices.push_back(*notice);
        }
    }
    if (!entries.is_array() || notices.size() != entries.size()) {
        Log::Error("无法读取{}：内容有误", path);
        return {};
    }
    return notices;
}

void Write(const std::vector<Notice>& notices) {
    nlohmann::json entries = nlohmann::json::array();
    for (const Notice& notice : notices) entries.push_back(ToJson(notice));
    if (!Files::Write(FilePath(), entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) {
        Log::Error("无法记下要告诉玩家的提示：{}", Files::LastError());
    }
}

// Whether the copy a notice tells of is where it was to be kept; a notice of no copy always is.
bool IsKept(const Notice& notice) {
    return notice.kept.empty() || Files::IsFolder(PathConstant::GetArchiveParentFolderPath() + "/" + notice.kept);
}

}  // namespace

std::vector<std::string> All() {
    std::vector<std::string> texts;
    for (const Notice& notice : Waiting()) {
        if (IsKept(notice)) texts.push_back(notice.text);
    }
    return texts;
}

void Keep(const std::vector<Notice>& notices) {
    std::vector<Notice> waiting = Waiting();
    const size_t before = waiting.size();
    // From the last on, each new one goes before the next of them that is waiting already, so that lines written down
    // ahead of the rest stay in their place among them.
    auto at = waiting.end();
    for (const Notice& notice : std::ranges::reverse_view(notices)) {
        const auto found = std::ranges::find(waiting, notice);
        at = found != waiting.end() ? found : waiting.insert(at, notice);
    }
    if (waiting.size() != before) Write(waiting);
}

void Keep(const std::string& notice) {
    Keep(std::vector<Notice>{{notice, ""}});
}

void ForgetUnkept() {
    std::vector<Notice> waiting = Waiting();
    if (std::erase_if(waiting, [](const Notice& notice) { return !IsKept(notice); }) > 0) Write(waiting);
}

void Told() {
    // Only the file that Keep writes: a folder under its name is not the game's to delete.
    if (Files::IsFolder(FilePath())) return;
    if (!Files::Remove(FilePath())) Log::Error("无法清除{}：{}", FilePath(), Files::LastError());
}

void Forget(const Notice& notice) {
    std::vector<Notice> waiting = Waiting();
    if (std::erase(waiting, notice) == 0) return;
    if (waiting.empty()) return Told();
    Write(waiting);
}

}  // namespace UntoldNotices
