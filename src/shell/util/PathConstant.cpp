/*
 * Builds the paths of saves, caches, exports and table files by joining fixed names to the folders
 * that engine::Files reports. Most functions only put text together; the two that go through
 * InCreatedFolder also make the folder on the way.
 */
#include "shell/util/PathConstant.h"

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace PathConstant {
namespace {

constexpr const char* manifestName = "theVersion.txt";

// Puts a "/" between the two in every case, so the folder should come without one at its end.
std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}", folder, name);
}

// A folder that cannot be made fails the caller's own read or write, which reports it.
std::string InCreatedFolder(const std::string& folder, std::string_view fileName) {
    engine::Files::MakeFolder(folder);
    return Join(folder, fileName);
}

}  // namespace

std::string GetArchiveParentFolderPath() {
    return GetFileInPersistentPath("NewArchives");
}
// Index 2 gives "NewArchives/archives_2" below the writable folder.
std::string GetArchiveSavePath(int index) {
    return fmt::format("{}/archives_{}", GetArchiveParentFolderPath(), index);
}
std::string GetFileSavePathByIndex(int index, std::string_view fileName) {
    return InCreatedFolder(GetArchiveSavePath(index), fileName);
}
std::string GetRestoredArchiveSavePath() {
    return Join(GetArchiveParentFolderPath(), "restoredArchives");
}
std::string GetRestoredFileSavePath(std::string_view fileName) {
    return InCreatedFolder(GetRestoredArchiveSavePath(), fileName);
}
std::string GetPublicDataPath() {
    return Join(GetArchiveParentFolderPath(), "PublicData");
}

std::string GetGameCacheFolderPath() {
    return GetFileInPersistentPath("GameCache");
}
std::string GetCharacterCustFileOutPath() {
    return GetFileInPersistentPath("CharacterCustOut");
}

std::string GetFileInStreamPath(std::string_view file) {
    return Join(engine::Files::AssetDir(), file);
}
std::string GetFileInPersistentPath(std::string_view file) {
    return Join(engine::Files::DataDir(), file);
}
// The packaged and the writable manifest share one file name and differ only in their root folder.
std::string GetVersionStreamPath() {
    return GetFileInStreamPath(manifestName);
}
std::string GetVersionPersistentPath() {
    return GetFileInPersistentPath(manifestName);
}

// "ItemView" gives "UIPanel/ItemView", the same text as the ItemView constant.
std::string GetPanelPath(std::string_view panelName) {
    return Join(PanelPath, panelName);
}

}  // namespace PathConstant
