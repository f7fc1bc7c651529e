/*
 * Keeps the note of a running restore as a JSON object with exactly three keys, in one file beside
 * the slots. Read accepts only that shape, so a key added in Begin must be added to its checks
 * too.
 */
#include "flow/saves/RestoreJournal.h"

#include "engine/Engine.h"
#include "flow/saves/SlotFolder.h"
#include "shell/util/JsonText.h"
#include "shell/util/PathConstant.h"

namespace RestoreJournal {
namespace {

constexpr const char* fileName = "restore.journal";

std::string FilePath() {
    return PathConstant::GetArchiveParentFolderPath() + "/" + fileName;
}

}  // namespace

void Begin(const Entry& entry) {
    const nlohmann::json written{{"slot", entry.slot}, {"kept", entry.kept}, {"summary", entry.summary}};
    // With the replace handler, dump puts a substitute character for invalid UTF-8 where it would
    // otherwise throw.
    SlotFolder::Require(
        Files::Write(FilePath(), written.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

std::optional<Entry> Read() {
    const std::string path = FilePath();
    if (!Files::Exists(path)) return std::nullopt;
    // The size is checked before the file is read, so an oversized one is never loaded. It ends as
    // null JSON, like a failed read, and is refused below.
    const std::optional<std::string> bytes =
        Files::Size(path) <= SlotFolder::largestFile ? Files::Read(path) : std::nullopt;
    const nlohmann::json entry = bytes ? JsonText::Parse(*bytes) : nlohmann::json(nullptr);
    // The object test must come first, because value() throws on any other JSON type.
    const bool shaped =
        entry.is_object() && entry.size() == 3 && entry.value("slot", nlohmann::json()).is_number_integer() &&
        entry.value("kept", nlohmann::json()).is_string() && entry.value("summary", nlohmann::json()).is_string();
    // The copy is only ever looked up beside the slots, so it must be one name there and no path.
    const std::string kept = shaped ? entry["kept"].get<std::string>() : "";
    if (!shaped || (!kept.empty() && !Files::IsPlainName(kept))) {
        Log::Error("无法读取{}：内容有误", path);
        return std::nullopt;
    }
    return Entry{entry["slot"].get<int>(), kept, entry["summary"].get<std::string>()};
}

void End() {
    if (Files::Exists(FilePath()) && !Files::Remove(FilePath()))
        Log::Error("无法清除{}：{}", FilePath(), Files::LastError());
}

}  // namespace RestoreJournal
