/*
 * Clean deletes folders in two passes, first those directly inside the cache and then the fixed
 * advert list, and records in a Report only what really went; Summary turns that Report into text.
 */
#include "flow/settings/AdCacheCleaner.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace AdCacheCleaner {

namespace {

// A folder of its own, not a link to one elsewhere.
bool IsRealFolder(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself and not at its target. A missing path is no
    // directory either, so callers need no check of their own.
    return fs::symlink_status(path, error).type() == fs::file_type::directory && !error;
}

bool RemoveFolder(const fs::path& path) {
    // remove_all takes links away without entering them.
    return Files::Remove(path.string());
}

}  // namespace

Report Clean(const std::string& cacheFolder, const std::string& dataFolder) {
    Report report;
    Log::Info("目标缓存路径为：{}", cacheFolder);
    if (IsRealFolder(cacheFolder)) {
        std::error_code error;
        // Collected first and deleted after, so that the folder is not changed while it is being
        // iterated.
        std::vector<fs::path> folders;
        for (const fs::directory_entry& entry : fs::directory_iterator(cacheFolder, error))
            if (IsRealFolder(entry.path())) folders.push_back(entry.path());
        for (const fs::path& folder : folders)
            if (RemoveFolder(folder)) report.cacheFolders.push_back(folder.filename().string());
    }

    Log::Info("目标持久路径为：{}", dataFolder);
    for (const DownloadFolder& download : kAdDownloadFolders) {
        const fs::path folder = fs::path(dataFolder) / download.path;
        if (IsRealFolder(folder) && RemoveFolder(folder)) report.adLabels.emplace_back(download.label);
    }
    return report;
}

std::string Summary(const Report& report) {
    std::string text = "已清除的缓存文件夹有：";
    for (const std::string& name : report.cacheFolders) text += name + ",";
    text += "\n已清除的Apk有：";
    // The labels already end in a comma, unlike the folder names above.
    for (const std::string& label : report.adLabels) text += label;
    return text;
}

}  // namespace AdCacheCleaner
