/*
 * Orders dotted version numbers and carries an update package from its address to the installer.
 * The three public comparisons share one ordering, and only the lower-than test treats an empty
 * current version specially. During a download a bar on the canvas follows the progress; the reply
 * handler then checks the digest, writes the file and passes its path on before it removes the
 * bar.
 */
#include <algorithm>
#include <cctype>
#include <compare>

#include "engine/device/Desktop.h"
#include "platform/online/VersionManage.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace {

constexpr float downloadTimeout = 600;
// 64 << 20 is 67,108,864 bytes. The package arrives whole in memory as the reply's body, which
// this limit bounds.
constexpr size_t largestPackage = 64 << 20;

// Unordered when the current version is not made of numbers. A field that it lacks counts as 0.
std::partial_ordering Compare(std::string_view curVer, std::string_view targetVer) {
    const std::vector<std::string> current = Utf8::Split(curVer, '.');
    const std::vector<std::string> target = Utf8::Split(targetVer, '.');
    // The target sets how many fields count: 1.2.5 against 1.2 is equivalent, while 1.2 against
    // 1.2.1 compares 0 with 1 in the third round and is less.
    for (std::size_t i = 0; i < target.size(); ++i) {
        const std::string field = i < current.size() ? current[i] : "0";
        if (!CommonUtil::IsNum(field)) {
            Log::Error("获取的当前版本号规则不为数字和点！{}", curVer);
            return std::partial_ordering::unordered;
        }
        // Fields compare as numbers, so 1.10 is above 1.9. The first difference decides and later
        // fields go unchecked: 2.x against 1.0 is greater.
        const auto order = CommonUtil::ToInt32(field) <=> CommonUtil::ToInt32(target[i]);
        if (std::is_neq(order)) return order;
    }
    return std::partial_ordering::equivalent;
}

bool IsExpectedPackage(const std::string& bytes) {
    // The projection lowers the digits from the settings, not those of the computed digest.
    return std::ranges::equal(engine::Desktop::Sha256(bytes), Settings::Current().updateSha256, {}, {},
                              [](unsigned char digit) { return std::tolower(digit); });
}

void Install(const std::string& name, const std::string& bytes) {
    // Checking before writing keeps a package with another digest off the disk and away from the
    // installer.
    if (!IsExpectedPackage(bytes)) return Log::Error("更新包校验失败，不予安装");
    const std::string file = Files::DataDir() + "/" + name;
    if (!Files::Write(file, bytes)) return Log::Error("更新包写入失败：{}", Files::LastError());
    Device::Current().InstallPackage(file);
    Log::Info("更新包下载完成");
}

}  // namespace

bool VersionManage::CurVersionIsLowerThanTarget(std::string_view curVer, std::string_view targetVer) {
    return curVer.empty() || std::is_lt(Compare(curVer, targetVer));
}

bool VersionManage::CurVersionIsHigherThanTarget(std::string_view curVer, std::string_view targetVer) {
    // An unordered result is neither less, greater nor equal, which is how a bad version gives
    // false in all three tests.
    return std::is_gt(Compare(curVer, targetVer));
}

bool VersionManage::CurVersionEqualsToTarget(std::string_view curVer, std::string_view targetVer) {
    return std::is_eq(Compare(curVer, targetVer));
}

void VersionManage::DownLaodApk(const std::string& url) {
    // Done before the bar is made, so a refused address leaves nothing on the canvas.
    const std::optional<std::string> name = Links::FileName(url);
    if (!name) return Log::Error("更新包下载出错：文件名不合法");

    const Node progress = Node::Instantiate("Platform/Progress", Scene::Find("Canvas"));
    const Image bar = progress.Require("Value");
    const Text label = progress.Require("Text");
    const auto showProgress = [bar, label](float share) {
        bar.SetFill(share);
        label.Set("下载进度:" + Arithmetic::Format(share, "0.00%"));
    };
    const auto onReply = [name = *name, progress, label](const engine::Http::Response& response) {
        if (response.ok) {
            label.Set("下载完成,安装中");
            Install(name, response.body);
        } else {
            Log::Error("更新包下载出错");
        }
        // Install returns normally after its own failures, so the bar goes in those cases too.
        progress.Destroy();
    };
    ServiceCall::Send(
        this, {.url = url, .timeoutSeconds = downloadTimeout, .maxBytes = largestPackage, .onProgress = showProgress},
        onReply);
}
