/*
 * Finds the current time by asking three services at once and passing the first plausible answer,
 * in milliseconds, to the caller. SearchTimeStamp keeps a single pending search, so a new one
 * replaces the one before it. OnTimeAnswer has each answer read and takes the search out on
 * success, after which the slower answers find nothing to do. If no service gives a usable time,
 * the callback does not run and the search stays pending.
 */
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/services/TimeService.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/JsonText.h"

namespace {

using TimeService::Endpoint;

// Lies outside the plausible range, so OnTimeAnswer turns it down without a test of its own.
constexpr std::int64_t unreadable = -1;

// Why an answer is refused, in the player's words. Anything else that goes wrong in reading one is told as a garbled
// answer, with the library's own words beside it as the cause.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};
constexpr const char* garbled = "答复格式有误";

// A time in milliseconds has 13 digits from 2001 to 2286.
bool IsPlausible(std::int64_t milliseconds) {
    // Also catches a time left in seconds: 1772416800 is refused, 1772416800000 passes.
    return milliseconds >= 1'000'000'000'000 && milliseconds < 10'000'000'000'000;
}

// The member may be a number or a text.
std::int64_t ReadMember(const std::string& json, const char* name) {
    const nlohmann::json document = JsonText::Parse(json);
    if (!document.is_object() || !document.contains(name)) throw Refusal(garbled);
    const nlohmann::json& member = document.at(name);
    // Dumping a number gives its digits, so 1772416800 and "1772416800" end up as the same text.
    return CommonUtil::ToInt64(member.is_string() ? member.get<std::string>() : member.dump());
}

std::int64_t ToMilliseconds(std::int64_t seconds) {
    // The upper limit keeps the multiplication by 1000 from overflowing.
    if (seconds < 0 || seconds > INT64_MAX / 1000) throw Refusal("时间超出范围");
    return seconds * 1000;
}

// Such as: Output={"t":1772416800};
std::int64_t ReadScriptAnswer(const std::string& answer) {
    const size_t brace = answer.find('{');
    if (brace == std::string::npos) throw Refusal(garbled);
    const std::string object = answer.substr(brace);
    // Drops the closing semicolon, which is not part of the JSON. The text begins with a brace, so
    // some character other than a semicolon is always found.
    return ToMilliseconds(ReadMember(object.substr(0, object.find_last_not_of(';') + 1), "t"));
}

// Such as: {"data":{"timestamp":1772416800}}
std::int64_t ReadApiAnswer(const std::string& answer) {
    constexpr std::string_view key = "timestamp";
    constexpr std::size_t quoteAndColon = 2;
    constexpr std::size_t digitCount = 10;
    const size_t found = answer.find(key);
    if (found == std::string::npos) throw Refusal(garbled);
    // Steps over the key with its closing quote and colon, so the digits must follow without a
    // space. The position is held to the text's length because substr throws beyond it; a cut-off
    // answer is then refused as too short.
    const size_t from = std::min(found + key.size() + quoteAndColon, answer.size());
    const std::string digits = answer.substr(from, digitCount);
    if (digits.size() < digitCount) throw Refusal("内容过短");
    engine::Log::Info("spareStr:{}", digits);
    return ToMilliseconds(CommonUtil::ToInt64(digits));
}

// The settings' name of each time host, for the log.
const char* HostName(int index) {
    constexpr std::array<const char*, 3> names{"web", "checkTime", "api"};
    // cmp_less compares the signed index with the unsigned size by value.
    return index >= 0 && std::cmp_less(index, names.size()) ? names.at(index) : "?";
}

std::int64_t ReadAnswer(Endpoint endpoint, const std::string& answer) {
    switch (endpoint) {
        case Endpoint::WebServer:
            return ReadMember(answer, "time_long");
        case Endpoint::CheckTime:
            return ReadScriptAnswer(answer);
        case Endpoint::ApiServer:
            return ReadApiAnswer(answer);
    }
    // Reached when the index cast to an Endpoint matches none of the cases.
    return unreadable;
}

}  // namespace

void RoleManager::SearchTimeStamp(engine::Lifetime owner, std::function<void(std::int64_t)> callback) {
    const engine::Lifetime forever = engine::Lifetime::Forever();
    const RoleDataModel& model = RoleDataModel::Instance();
    // The requests themselves have no owner; the lifetimes of the caller and the role are stored
    // here and checked when an answer arrives.
    timeSeachCallback = TimeSearch{owner, model.RoleInfo ? model.Life() : forever, std::move(callback)};
    for (const Endpoint endpoint : {Endpoint::WebServer, Endpoint::CheckTime, Endpoint::ApiServer}) {
        TimeService::Ask(forever, endpoint, [this, endpoint](const engine::Http::Response& response) {
            // A failed request is passed over, since another service may still answer.
            if (response.ok) OnTimeAnswer(static_cast<int>(endpoint), response.body);
        });
    }
}

void RoleManager::OnTimeAnswer(int index, const std::string& answer) {
    if (!timeSeachCallback) return;
    const std::int64_t time = AnalysisTimeStampFromWeb(index, answer);
    // The search stays in place here, so the remaining answers can still complete it.
    if (!IsPlausible(time)) return;
    // Taken out first, because the callback may start the next search.
    const TimeSearch search = *std::exchange(timeSeachCallback, std::nullopt);
    // If the owner or the role is gone, the search is used up without a call.
    if (search.owner.Alive() && search.role.Alive() && search.callback) search.callback(time);
}

std::int64_t RoleManager::AnalysisTimeStampFromWeb(int index, const std::string& answer) {
    try {
        const std::int64_t time = ReadAnswer(static_cast<Endpoint>(index), answer);
        if (time == unreadable) return unreadable;
        if (!IsPlausible(time)) throw Refusal("答复里没有可信的时间");
        engine::Log::Info("时间接口成功{}:{}", index, time);
        return time;
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so its handler has to come before the general one.
        engine::Log::Error("时间接口[{}]（hosts.{}）跳出：{}", index, HostName(index), refusal.what());
    } catch (const std::exception& error) {
        engine::Log::Error("时间接口[{}]（hosts.{}）跳出：{}（{}）", index, HostName(index), garbled, error.what());
    }
    return unreadable;
}

std::string RoleManager::GetTimeStampUrl(int index) {
    if (index == 0) return engine::Prefs::GetString("TimeStamp_Pivate");
    if (index == 1) return engine::Prefs::GetString("TimeStamp_Taobao");
    // Other indexes have no saved setting and give an empty text.
    return {};
}
