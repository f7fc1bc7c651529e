/*
 * Builds store and community addresses from the settings and passes them to Open, which hands them
 * to the desktop. A page whose host is not set becomes an empty address, which Open merely logs.
 */
#include "platform/services/Links.h"

#include "engine/Engine.h"
#include "engine/device/Desktop.h"
#include "engine/device/Http.h"
#include "platform/services/Settings.h"

namespace Links {
namespace {

using engine::Http::PercentEncode;

std::string AppPage(const std::string& appId, std::string_view source) {
    const std::string& appLink = Settings::Current().store.appLink;
    if (appLink.empty() || appId.empty()) return "";
    // The bar in "outer|update" reaches the address as %7C.
    return fmt::format("{}?app_id={}&source={}", appLink, PercentEncode(appId), PercentEncode(source));
}

void OpenTopics(const std::string& query) {
    const Settings::Store& store = Settings::Current().store;
    // Without this test the fixed path alone would make a text that is not empty, and Open would
    // try it.
    if (store.communityHost.empty()) return Open("");
    Open(store.communityHost + "/app/" + PercentEncode(store.appId) + "/topic" + query);
}

}  // namespace

void Open(const std::string& url) {
    if (url.empty()) {
        Log::Info("没有设置链接地址");
    } else if (Settings::Current().fail.links || !engine::Desktop::OpenUrl(url)) {
        Log::Error("无法打开链接：{}", url);
    }
}

std::optional<std::string> FileName(const std::string& url) {
    // The query goes first, as it may hold slashes: "files/pack.apk?from=a/b" gives "pack.apk",
    // not "b".
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string name = path.substr(path.rfind('/') + 1);
    return Files::IsPlainName(name) ? std::optional(name) : std::nullopt;
}

std::string StorePage(const std::string& appId) {
    return AppPage(appId, "outer");
}

void OpenUpdatePage() {
    Open(AppPage(Settings::Current().store.appId, "outer|update"));
}

void OpenCommunity() {
    OpenTopics("");
}

void OpenDiscussionBoard() {
    OpenTopics("?group_label_id=" + PercentEncode(Settings::Current().store.groupLabelId));
}

}  // namespace Links
