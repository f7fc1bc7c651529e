#include "flow/saves/SlotFolder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/util/CGameTime.h"
#include "shell/util/PathConstant.h"

namespace SlotFolder {
namespace {

std::string StagingFolder() {
    return PathConstant::GetArchiveParentFolderPath() + "/staging";
}

}  // namespace

std::string LastFailure() {
    return Files::LastErrorIsDiskFull() ? "磁盘空间不足：" + Files::LastError() : Files::LastError();
}

void Require(bool succeeded) {
    if (!succeeded) throw SaveError(LastFailure());
}

std::string ReadFile(const std::string& path) {
    if (Files::Size(path) > largestFile) throw SaveError(path.substr(path.find_last_of('/') + 1) + "：文件过大");
    std::optional<std::string> bytes = Files::Read(path);
    Require(bytes.has_value());
    return std::move(*bytes);
}

Contents Read(const std::string& folder, bool* listTooLarge) {
    Contents contents;
    if (listTooLarge) *listTooLarge = false;
    const auto take = [&](const char* name) {
        const std::string path = folder + "/" + name;
        if (!Files::Exists(path)) return;
        if (listTooLarge && name == std::string_view(finishedFile) && Files::Size(path) > largestFile) {
            *listTooLarge = true;
            return;
        }
        contents[name] = ReadFile(path);
    };
    for (const char* name : stateFiles) take(name);
    take(summaryFile);
    take(recordFile);
    return contents;
}

std::string Stage(const Contents& contents) {
    const std::string staging = StagingFolder();
    Require(Files::Remove(staging));
    for (const auto& [name, bytes] : contents) Require(Files::Write(fmt::format("{}/{}", staging, name), bytes));
    return staging;
}

void Commit(const std::string& folder) {
    Require(Files::ReplaceFolder(StagingFolder(), folder));
}

void Replace(const std::string& folder, const Contents& contents) {
    Stage(contents);
    Commit(folder);
}

void Empty(const std::string& folder) {
    // The summary goes first: without it the slot counts as empty.
    Require(Files::Remove(folder + "/" + summaryFile));
    for (const char* name : stateFiles) Require(Files::Remove(folder + "/" + name));
    Require(Files::Remove(folder + "/" + movedMark));
}

void Delete(const std::string& folder) {
    // The folder steps aside whole, and only its record comes back; renaming needs no room on the disk.
    const std::string aside = folder + ".deleted";
    Require(Files::Remove(aside));
    if (!Files::Exists(folder)) return Require(Files::MakeFolder(folder));
    Require(Files::Rename(folder, aside));
    Require(Files::MakeFolder(folder));
    if (Files::Exists(aside + "/" + recordFile)) {
        Require(Files::Rename(aside + "/" + recordFile, folder + "/" + recordFile));
    }
    Require(Files::Remove(aside));
}

std::optional<std::int64_t> LastWritten(const std::string& folder) {
    std::optional<std::int64_t> last;
    const auto see = [&](const char* name) {
        if (const std::optional<std::int64_t> time = Files::ModifiedSeconds(folder + "/" + name)) {
            last = std::max(last.value_or(*time), *time);
        }
    };
    for (const char* name : stateFiles) see(name);
    see(recordFile);
    return last;
}

bool IsMoved(const std::string& folder) {
    return Files::Exists(folder + "/" + movedMark);
}

std::optional<std::string> KeepFolderAside(const std::string& folder) {
    const auto holds = [&folder](const char* name) { return Files::Exists(folder + "/" + name); };
    if (!holds(summaryFile) && std::ranges::none_of(stateFiles, holds)) return std::nullopt;
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string stamp =
        fmt::format("{}.replaced-{}", folder.substr(folder.find_last_of('/') + 1), CGameTime::GetTimeStamp());
    std::string copy = stamp;
    for (int again = 2; Files::Exists(parent + "/" + copy); ++again) copy = fmt::format("{}-{}", stamp, again);
    // Each copy is read back, since nothing else will look at it until the player needs it.
    const auto copied = [&](const std::string& name) {
        const std::string target = fmt::format("{}/{}/{}", parent, copy, name);
        const std::optional<std::string> bytes = Files::Read(folder + "/" + name);
        if (!bytes || !Files::Write(target, *bytes)) return false;
        if (Files::Read(target) == bytes) return true;
        throw SaveError(fmt::format("{}：另存的文件与原文件不同", name));
    };
    try {
        for (const std::string& name : Files::List(folder)) {
            if (!Files::IsFolder(folder + "/" + name)) Require(copied(name));
        }
    } catch (const SaveError&) {
        Files::Remove(parent + "/" + copy);
        throw;
    }
    return copy;
}

void WriteKept(const std::string& path, const std::string& bytes) {
    Require(Files::Write(path, bytes));
    if (Files::Read(path) != bytes) {
        throw SaveError(fmt::format("{}：另存的文件与原文件不同", path.substr(path.find_last_of('/') + 1)));
    }
}

std::string KeepAside(const std::string& folder, const char* name) {
    const std::string parent = PathConstant::GetArchiveParentFolderPath();
    const std::string slot = folder.substr(folder.find_last_of('/') + 1);
    const std::string stamp = fmt::format("{}-{}.damaged-{}", slot, name, CGameTime::GetTimeStamp());
    // An earlier copy of the same second is the player's too.
    std::string copy = stamp;
    for (int again = 2; Files::Exists(parent + "/" + copy); ++again) copy = fmt::format("{}-{}", stamp, again);
    const std::optional<std::string> bytes = Files::Read(folder + "/" + name);
    Require(bytes.has_value());
    try {
        WriteKept(parent + "/" + copy, *bytes);
    } catch (const SaveError&) {
        Files::Remove(parent + "/" + copy);
        throw;
    }
    return copy;
}

}  // namespace SlotFolder
