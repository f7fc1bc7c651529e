/*
 * Looks up one named object, on the configured server or, without a host, in the settings and the
 * packaged data. Both ways end in the same callback contract: an object, null when there is none,
 * or no call at all when the query fails. JSON from either source passes through one conversion
 * that keeps texts and integers.
 */
#include "platform/services/CloudStore.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/pools/ResourceManager.h"
#include "shell/util/JsonText.h"

namespace CloudStore {
namespace {

using Json = nlohmann::json;
using Callback = std::function<void(const CloudObject*)>;

// An answer holds one small object.
constexpr size_t largestAnswer = 64 << 10;

CloudObject ToObject(const Json& json) {
    CloudObject object;
    for (const auto& field : json.items()) {
        // Other kinds are dropped: {"a": "x", "b": 3, "c": 2.5, "d": true} keeps a and b, and a
        // later read of c gives none.
        if (field.value().is_string()) object.fields[field.key()] = field.value().get<std::string>();
        if (field.value().is_number_integer()) object.fields[field.key()] = field.value().get<std::int64_t>();
    }
    return object;
}

std::optional<CloudObject> LocalObject(const std::string& className) {
    const auto& overrides = Settings::Current().cloudObjects;
    // An override replaces the packaged object whole; their fields are not merged.
    if (overrides.contains(className)) return overrides.at(className);
    // A missing resource reads as an empty object and so as no such record. Malformed text would
    // make the parse throw, so the packaged file must be valid JSON.
    const Json packaged = Json::parse(ResourceManager::GetText("Online/CloudObjects.json").value_or("{}"));
    if (packaged.contains(className)) return ToObject(packaged.at(className));
    Log::Info("本地没有{}对象", className);
    return std::nullopt;
}

void OnServerReply(const std::string& className, const engine::Http::Response& response, const Callback& callback) {
    const Json json = JsonText::Parse(response.body);
    // The order matters: at() throws on a missing key, so contains() has to come first.
    if (!response.ok || !json.contains("results") || !json.at("results").is_array()) {
        Log::Error("云端查询{}对象失败：{}", className, response.ok ? "答复格式有误" : ServiceCall::Failure(response));
    } else if (json.at("results").empty()) {
        Log::Error("云端没有{}对象", className);
        // An empty list is a valid answer, so the caller hears of it and can fall back to its
        // defaults; the failure above makes no call.
        callback(nullptr);
    } else {
        // Only the first result is used. The object is local, so the pointer ends with the
        // callback.
        const CloudObject object = ToObject(json.at("results").front());
        callback(&object);
    }
}

}  // namespace

void Query(Lifetime owner, const std::string& className, Callback callback) {
    const Settings& settings = Settings::Current();
    if (settings.fail.cloud) return Log::Error("查询{}对象失败", className);
    if (settings.hosts.cloud.empty()) {
        // The object is looked up now and held by the timer's function, which keeps the pointer
        // valid during the call. Waiting a frame makes local answers arrive after Query returns,
        // as the server's do.
        Timer::NextFrame(owner, [object = LocalObject(className), callback = std::move(callback)] {
            callback(object ? &*object : nullptr);
        });
        return;
    }
    // Encoding the name keeps it a single path segment. The limit is 64 << 10, or 65,536 bytes.
    const engine::Http::Request request{
        .url = settings.hosts.cloud + "/classes/" + engine::Http::PercentEncode(className),
        .maxBytes = largestAnswer,
        .headers = {{"X-Client-Id", settings.store.clientId}, {"X-Client-Token", settings.store.clientToken}}};
    ServiceCall::Send(owner, request, [className, callback = std::move(callback)](const auto& response) {
        OnServerReply(className, response, callback);
    });
}

}  // namespace CloudStore
