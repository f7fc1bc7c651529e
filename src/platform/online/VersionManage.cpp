/*
 * Fetches start-up settings from the cloud and the web and keeps them as preferences: the group
 * key, poster addresses, time-service addresses and the daily video allowance. Start sends the
 * requests one after another without waiting, so no handler may count on another having run. The
 * online configuration and the poster and group handlers write the same preferences, so the one
 * that runs last wins. Texts from outside must pass Keepable before they are stored, and a
 * rejected one leaves the earlier preference in place.
 */
#include "platform/online/VersionManage.h"

#include <map>

#include "platform/ads/ADController.h"
#include "platform/online/InternalFuncMgr.h"
#include "platform/sdk/SDKManager.h"
#include "platform/services/Device.h"
#include "platform/services/JsonReply.h"
#include "platform/services/Links.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/pools/ResourceManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/TimeDateExp.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(VersionManage);

namespace {

constexpr const char* adLimitKey = "AdLimit";
constexpr const char* adLimitDateKey = "AdLimitDate";
constexpr const char* groupKeyKey = "QQInfo_Key";
constexpr int defaultAdLimit = 100;
// The posters' addresses and a few keys.
constexpr size_t largestOnlineConfig = 1 << 20;

// Far beyond any real address or key, and short enough that the preferences stay quick to read at every start.
constexpr size_t longestAddress = 2048;
constexpr size_t longestKey = 256;
// How much of a value the log shows.
constexpr size_t shownLength = 64;

// A missing object and a missing field both give an empty text, so callers need no null check.
std::string TextOf(const CloudObject* object, const char* field) {
    return object ? object->Text(field).value_or("") : "";
}

// Whether a text from a server or the settings may be kept: one longer than its kind needs, or with a control
// character, is no address or key that a request could use.
bool Keepable(const std::string& value, size_t longest) {
    return value.size() <= longest &&
           std::ranges::none_of(value, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Keeps a preference, or leaves the one before it and says so.
void Keep(const char* key, const std::string& value, size_t longest) {
    // An empty text is keepable and overwrites the earlier preference. The log gives only the
    // size, since a refused value may be huge or hold control characters.
    if (!Keepable(value, longest)) {
        return Log::Error("{}的值过长或含控制字符（{}字节），未保存", key, value.size());
    }
    Prefs::SetString(key, value);
}

size_t LongestOf(const std::string& key) {
    return key == groupKeyKey ? longestKey : longestAddress;
}

// The preferences that a configuration document asks for; none when it lacks any of them.
std::optional<std::map<std::string, std::string>> ReadOnlineConfig(const std::string& document) {
    // Turns false at the first missing field and stays so; the rest are still read, but the map is
    // then thrown away.
    bool whole = true;
    const auto text = [&](const std::string& path) {
        const std::optional<std::string> value = JsonReply::Text(document, "/data/api/" + path);
        whole = whole && value;
        return value.value_or("");
    };
    std::map<std::string, std::string> values{
        {groupKeyKey, text("group_now/group_key_android")},
        {VersionManage::bigPostKey, text("rec_queue/rec_1/game_post_H")},
        {VersionManage::smallPostKey, text("rec_queue/rec_1/game_icon")},
        {VersionManage::postLinkKey, Links::StorePage(text("rec_queue/rec_1/game_tapid"))},
        {VersionManage::bigPropagandaKey, text("rec_queue/rec_2/game_post_H")},
        {VersionManage::smallPropagandaKey, text("rec_queue/rec_2/game_icon")},
        {VersionManage::propagandaLinkKey, Links::StorePage(text("rec_queue/rec_2/game_tapid"))},
    };
    if (!whole) return std::nullopt;
    // Checks the finished values, store links included. One bad entry rejects the whole document,
    // so it cannot leave a mixture of new and old settings.
    for (const auto& [key, value] : values) {
        if (Keepable(value, LongestOf(key))) continue;
        Log::Error("在线配置的{}过长或含控制字符（{}字节）", key, value.size());
        return std::nullopt;
    }
    return values;
}

void LogDiagnosis(const std::string& document) {
    // These fields are only logged, each cut to 64; no version is compared here.
    for (const char* field : {"game_name", "extend/force_update_version_android", "extend/ban_version_android",
                              "extend/Lastversion_version_android", "group_now/group_id", "group_now/group_name"}) {
        const auto value = JsonReply::Text(document, std::string("/data/api/") + field);
        if (value) Log::Info("在线配置 {}: {}", field, Utf8::Substring(*value, 0, shownLength));
    }
}

void OnOnlineConfig(const engine::Http::Response& response) {
    if (!response.ok) return Log::Error("在线配置请求失败：{}", ServiceCall::Failure(response));
    const auto values = ReadOnlineConfig(response.body);
    if (!values) return Log::Error("在线配置请求失败：答复格式有误");
    // Stored without Keep, because ReadOnlineConfig has already checked each value against the
    // same limits.
    for (const auto& [key, value] : *values) Prefs::SetString(key, value);
    LogDiagnosis(response.body);
}

}  // namespace

void VersionManage::Awake() {
    S = this;
}

void VersionManage::Start() {
    Button(Scene::Find("Canvas").Find("UI/OneKeyJionBtn")).OnClick(this, [this] { JionQQ(); });
    Device::Current().KeepScreenOn();
    SDKManager::Instance().GetTimeStampUrlInfo(this, HandleTimeStampInfo);
    // Captures the component, as the handler starts a further request with it as owner.
    SDKManager::Instance().GetAdLimitInfo(this, [this](const CloudObject* info) { HandleAdLimitInfo(info); });
    GetOnlineJsonSt();
}

void VersionManage::JionQQ() {
    const std::string key = Prefs::GetString(groupKeyKey);
    // An empty preference, as before the first answer, falls back to the key of the settings.
    InternalFuncMgr::AndroidJoinQQGroup(key.empty() ? Settings::Current().chatGroup.key : key);
    Log::Info("点击了加群");
    // Counts the click itself, whether or not there was a key to join with.
    AchievementManager::Instance().ChangeProcess(TaskType::ClickedAddGroup);
}

void VersionManage::HandleTimeStampInfo(const CloudObject* info) {
    const Settings::Hosts& hosts = Settings::Current().hosts;
    const auto address = [info](const char* field, const std::string& host, const char* path) {
        // The host of the settings steps in only when no info came at all. An info without the
        // field gives an empty text, as does a missing info with no host set.
        return info || host.empty() ? TextOf(info, field) : host + path;
    };
    Keep("TimeStamp_Pivate", address("PivateUrl", hosts.timeConfig, "/index.php/app/user/getKvdrsConf"),
         longestAddress);
    Keep("TimeStamp_Taobao", address("TaobaoUrl", hosts.shopTime, "/rest/api3.do?api=mtop.common.getTimestamp"),
         longestAddress);
    Prefs::SetInt("TimeStampUrlNum", 2);
}

void VersionManage::HandleAdLimitInfo(const CloudObject* info) {
    // A limit below nothing is no answer: as the first one stays, it would end the videos on this device for good.
    const std::optional<std::int64_t> sent = info ? info->Integer("AdLimitNum") : std::nullopt;
    // No info, no number or a negative one such as -5 gives 100, while 0 is kept as sent.
    const std::int64_t limit = sent && *sent >= 0 ? *sent : defaultAdLimit;
    if (!Prefs::Has(adLimitKey)) Prefs::SetInt(adLimitKey, Arithmetic::Saturate(limit));
    // Comes after the limit is stored, since SetAdLimit fills the daily count from it.
    RoleManager::Instance().SearchTimeStamp(this, SetAdLimit);
}

void VersionManage::SetAdLimit(std::int64_t timestamp) {
    const std::string today = TimeDateExp::GetDateTime13(timestamp).DateText();
    // Refills when there is no count yet or the stored day differs: with a limit of 100 and 37
    // left, the same day keeps 37 and the next restores 100. A missing date counts as today, so an
    // existing count stays.
    if (!Prefs::Has(ADController::adNumLeftKey) || Prefs::GetString(adLimitDateKey, today) != today) {
        Prefs::SetInt(ADController::adNumLeftKey, Prefs::GetInt(adLimitKey));
    }
    Prefs::SetString(adLimitDateKey, today);
}

void VersionManage::HandlePostAndPropaganda(const CloudObject* info) {
    // Without an info all six preferences become empty, because TextOf then gives empty texts and
    // Keep stores them.
    for (const char* key : {bigPostKey, smallPostKey, postLinkKey, bigPropagandaKey, smallPropagandaKey}) {
        Keep(key, TextOf(info, key), longestAddress);
    }
    Keep(propagandaLinkKey, TextOf(info, "PropagandaPushUrl"), longestAddress);
}

void VersionManage::HandleQQGroupInfo(const CloudObject* info) {
    // Only a missing info brings in the key of the settings here; an info without the field stores
    // an empty text, which JionQQ later replaces with that same key.
    Keep(groupKeyKey, info ? TextOf(info, "AddQQGroupKey_Android") : Settings::Current().chatGroup.key, longestKey);
}

void VersionManage::GetOnlineJsonSt() {
    const Settings& settings = Settings::Current();
    // All three ways end in OnOnlineConfig: a forced failure, the bundled document when no host is
    // set, or a real request whose answer is capped at 1,048,576 bytes.
    if (settings.fail.onlineConfig) {
        ServiceCall::Fail(this, "no connection", OnOnlineConfig);
    } else if (settings.hosts.onlineConfig.empty()) {
        ServiceCall::Answer(this, ResourceManager::GetText("Online/OnlineConfig.json").value_or(""), OnOnlineConfig);
    } else {
        ServiceCall::Send(this, {.url = settings.hosts.onlineConfig + "/items/api/8", .maxBytes = largestOnlineConfig},
                          OnOnlineConfig);
    }
}

// A failed request and an empty answer both reach onBody as an empty text. The data goes out as
// given, so it must already be form-encoded.
void VersionManage::Post(Lifetime owner, const std::string& url, const std::string& data, const std::string& referer,
                         std::function<void(const std::string&)> onBody) {
    const engine::Http::Request request{
        .url = url,
        .headers = {{"Referer", referer}, {"Content-Type", "application/x-www-form-urlencoded"}},
        .body = data};
    ServiceCall::Send(owner, request,
                      [onBody = std::move(onBody)](const auto& response) { onBody(response.ok ? response.body : ""); });
}
