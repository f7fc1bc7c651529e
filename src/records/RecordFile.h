#pragma once

#include <google/protobuf/message_lite.h>

#include <optional>
#include <string>
#include <utility>

// A record file holds the protocol-buffer encoding of one root message (RoleInfo or PublicData) and nothing else.
// An empty file is therefore a valid, blank record, which is why a file is never written in place.
namespace RecordFile {

enum class ReadResult {
    Loaded,
    Missing,  // Not an error: there is no such save yet.
    Failed,   // Unreadable or damaged. The reason is logged and the file is left alone.
};

// Replaces `record` with the file's content. Unless the result is Loaded, `record` is untouched.
template <class Record>
[[nodiscard]] ReadResult Read(const std::string& path, Record& record);

// Replaces the file in one step, creating its folder. On failure the reason is logged and the old file stays whole.
[[nodiscard]] bool Write(const std::string& path, const google::protobuf::MessageLite& record);
// The bytes that Write would put in the file; none, logged, for a record that would not load again.
std::optional<std::string> Encode(const google::protobuf::MessageLite& record);

namespace detail {
ReadResult Parse(const std::string& path, google::protobuf::MessageLite& scratch);
}

template <class Record>
ReadResult Read(const std::string& path, Record& record) {
    Record fresh;
    const ReadResult result = detail::Parse(path, fresh);
    if (result == ReadResult::Loaded) record = std::move(fresh);
    return result;
}

}  // namespace RecordFile
