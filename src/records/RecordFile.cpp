/*
 * Moves one protobuf message between memory and a file, and checks on the way out that the bytes
 * can be read back.
 */
#include "records/RecordFile.h"

#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace RecordFile {

// A failed parse can leave `scratch` partly filled, which is why Read passes a fresh message and
// moves it over only on Loaded.
ReadResult detail::Parse(const std::string& path, google::protobuf::MessageLite& scratch) {
    // Asked first, so that a save which does not exist yet is not logged as a read error.
    if (!engine::Files::Exists(path)) return ReadResult::Missing;
    const auto bytes = engine::Files::Read(path);
    if (!bytes) {
        engine::Log::Error("Cannot read a record: {}", engine::Files::LastError());
        return ReadResult::Failed;
    }
    if (!scratch.ParseFromString(*bytes)) {
        engine::Log::Error("Damaged record: {}", path);
        return ReadResult::Failed;
    }
    return ReadResult::Loaded;
}

std::optional<std::string> Encode(const google::protobuf::MessageLite& record) {
    // Protobuf encodes a text that is not UTF-8 but refuses to parse it, so such a save would be lost for good.
    std::string bytes;
    // New gives a blank message of the record's own concrete type, although only the base class is
    // known here.
    const std::unique_ptr<google::protobuf::MessageLite> readBack(record.New());
    if (!record.SerializeToString(&bytes) || !readBack->ParseFromString(bytes)) {
        engine::Log::Error("Not writing a record that would not load again: {}", record.GetTypeName());
        return std::nullopt;
    }
    return bytes;
}

bool Write(const std::string& path, const google::protobuf::MessageLite& record) {
    const std::optional<std::string> bytes = Encode(record);
    // Encode has already logged the reason, and the file has not been touched yet.
    if (!bytes) return false;
    if (!engine::Files::Write(path, *bytes)) {
        engine::Log::Error("Cannot write a record: {}", engine::Files::LastError());
        return false;
    }
    return true;
}

}  // namespace RecordFile
