/*
 * Shows a picture from the cache folder when a usable copy is there, and otherwise downloads,
 * shows and stores it. Both public functions derive the file's path from the address in the same
 * way, so what one download stores a later call finds.
 */
#include "platform/posters/PosterCache.h"

#include "platform/services/Links.h"
#include "platform/services/ServiceCall.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

namespace PosterCache {
namespace {

constexpr float timeout = 3;
// 4 << 20 is 4,194,304 bytes.
constexpr size_t largestPicture = 4 << 20;

// None for an address that does not end in a plain file name; its picture is shown but not kept.
std::optional<std::string> CacheFile(const std::string& url) {
    const std::optional<std::string> name = Links::FileName(url);
    return name ? std::optional(PathConstant::GetGameCacheFolderPath() + "/" + *name) : std::nullopt;
}

void ReportFailure(const std::string& reason) {
    const std::string message = "海报图片加载失败：" + reason;
    Log::Error("{}", message);
    PanelMgr::Instance().OpenFloatWindow(Text::Escape(message));
}

}  // namespace

bool ShowCached(const std::string& url, Image image) {
    const std::optional<std::string> file = CacheFile(url);
    const auto cached = file ? Files::Read(*file) : std::nullopt;
    // A file that cannot be shown as a picture counts as not cached, so Show downloads it again
    // and writes over it.
    return cached && image.SetBytes(*cached) == Image::Picture::Shown;
}

void Show(Lifetime owner, const std::string& url, Image image, Action onShown) {
    if (ShowCached(url, image)) {
        Log::Info("文件已存在，不用再去网络请求");
        if (onShown) onShown();
        return;
    }
    const std::optional<std::string> file = CacheFile(url);
    const engine::Http::Request request{.url = url, .timeoutSeconds = timeout, .maxBytes = largestPicture};
    // Captures by copy, since the reply comes after Show has returned and its reference parameters
    // may be gone.
    ServiceCall::Send(owner, request, [=](const engine::Http::Response& response) {
        // The image may have been destroyed while the request was under way.
        if (!image) return;
        if (!response.ok) return ReportFailure(ServiceCall::Failure(response));
        const Image::Picture shown = image.SetBytes(response.body);
        if (shown == Image::Picture::TooLarge) return ReportFailure("服务器发来的图片过大");
        if (shown != Image::Picture::Shown) return ReportFailure("服务器发来的不是图片");
        // Reached only after the image accepted the bytes, so an error page is not stored as a
        // picture. A failed write is no failure for the player: the picture is already showing.
        if (file && Files::Write(*file, response.body)) Log::Info("已将图片存储到本地");
        if (onShown) onShown();
    });
}

}  // namespace PosterCache
