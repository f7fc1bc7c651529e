#pragma once

#include <array>
#include <string>
#include <vector>

// Frees the room that downloads took: the folders inside the game's own cache, and the folders in which the video
// adverts keep the installers and clips they fetched. Only those are touched, and no symbolic link is followed, so
// nothing outside the game's data can be lost.
namespace AdCacheCleaner {

// The advert download folders, each one name deep under the data folder, with its label in the summary.
struct DownloadFolder {
    const char* path;
    const char* label;
};
inline constexpr std::array<DownloadFolder, 4> kAdDownloadFolders{{
    {"AdApk", "广告安装包,"},
    {"AdVideo", "广告视频,"},
    {"AdSplash", "开屏图片,"},
    {"AdPartial", "未完成的下载,"},
}};

struct Report {
    std::vector<std::string> cacheFolders;  // The names of the sub-folders of the cache that went.
    std::vector<std::string> adLabels;      // The labels of the advert folders that went.
};

// Deletes every sub-folder of `cacheFolder` (files lying in it stay) and every advert folder under `dataFolder`.
Report Clean(const std::string& cacheFolder, const std::string& dataFolder);

// The notice that tells what went, on two lines.
std::string Summary(const Report& report);

}  // namespace AdCacheCleaner
