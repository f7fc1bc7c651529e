/*
 * Fetches the time as text from one of three endpoints and hands it on unparsed. Ask turns the
 * endpoint into an address through the current settings, then chooses between a request, a page
 * made from the device clock and a failure. ServiceCall carries the answer to the caller in each
 * case, under the owner passed in. The endpoint names serve only the log.
 */
#include "platform/services/TimeService.h"

#include "engine/Engine.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/util/CGameTime.h"

namespace TimeService {
namespace {

// A time answer is a line or two.
constexpr size_t largestAnswer = 16 << 10;

const char* NameOf(Endpoint endpoint) {
    switch (endpoint) {
        case Endpoint::WebServer:
            return "网站的时间服务";
        case Endpoint::CheckTime:
            return "校时服务";
        case Endpoint::ApiServer:
            return "时间接口服务";
    }
    // Reached only by a value outside the enumeration, such as a number cast to it.
    return "时间服务";
}

// Empty without a host.
std::string AddressOf(Endpoint endpoint) {
    const Settings::Hosts& hosts = Settings::Current().hosts;
    // An empty host must stay empty: with the path added, Ask would take "/timestamp.php" for an
    // address and send a request to it.
    const auto at = [](const std::string& host, const char* path) { return host.empty() ? host : host + path; };
    switch (endpoint) {
        case Endpoint::WebServer:
            return at(hosts.web, "/timestamp.php");
        case Endpoint::CheckTime:
            return at(hosts.checkTime, "/checktime?otype=json");
        case Endpoint::ApiServer:
            return at(hosts.api, "/?s=App.Timestamp.currentTimestamp");
    }
    return "";
}

std::string DeviceClockPage() {
    // The doubled braces come out as single ones, and both values are quoted, so a reader finds
    // "time_long" as a JSON string and not as a number.
    const DateTime now = CGameTime::Now();
    return fmt::format(R"({{"time_long": "{}", "time_str": "{} {}"}})", CGameTime::GetTimeStampMiliSecond(),
                       now.DateText(), now.TimeText());
}

}  // namespace

void Ask(Lifetime owner, Endpoint endpoint, ServiceCall::Reply onReply, float timeoutSeconds) {
    const Settings& settings = Settings::Current();
    const bool anyHost =
        !settings.hosts.web.empty() || !settings.hosts.checkTime.empty() || !settings.hosts.api.empty();
    const std::string address = AddressOf(endpoint);
    // Tested before the address, so this setting makes every endpoint fail, with or without a
    // host, and no request is sent.
    if (settings.fail.serverTime) {
        ServiceCall::Fail(owner, "the request timed out", std::move(onReply));
    } else if (!address.empty()) {
        const engine::Http::Request request{
            .url = address, .timeoutSeconds = timeoutSeconds, .maxBytes = largestAnswer};
        ServiceCall::Send(owner, request,
                          [endpoint, onReply = std::move(onReply)](const engine::Http::Response& reply) {
                              // A failed reply is logged and still passed on, so the caller has to
                              // check `ok` itself.
                              if (!reply.ok)
                                  Log::Error("{}没有答复：{}", NameOf(endpoint), ServiceCall::Failure(reply));
                              if (onReply) onReply(reply);
                          });
    } else if (!anyHost && endpoint == Endpoint::WebServer) {
        ServiceCall::Answer(owner, DeviceClockPage(), std::move(onReply));
    } else {
        ServiceCall::Fail(owner, "no host is set", std::move(onReply));
    }
}

}  // namespace TimeService
