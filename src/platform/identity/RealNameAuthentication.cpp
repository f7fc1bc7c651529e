/*
 * Tests resident numbers on the device by length, digits, check character, province and birth
 * date, and separately queries an outside lookup service. Length and digits are tested first,
 * since the later steps cut fixed positions out of the text and count on both. The lookup runs
 * none of these tests itself, so a caller that wants them must call them beforehand.
 */
#include "platform/identity/RealNameAuthentication.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Engine.h"
#include "platform/identity/IdentityHandle.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/util/Utf8.h"

namespace RealNameAuthentication {
namespace {

constexpr std::size_t longLength = 18;
constexpr std::size_t shortLength = 15;
constexpr std::array weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view checkCharacters = "10X98765432";
constexpr std::string_view provinces =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char character) { return std::isdigit(character) != 0; });
}

bool HasKnownProvince(std::string_view digits) {
    // The x between the codes stops a match across two of them: 45 and 54 joined directly would
    // let 55 through.
    return Utf8::Contains(provinces, digits.substr(0, 2));
}

}  // namespace

bool HasValidCheckCharacter(std::string_view number) {
    if (number.size() != longLength || !IsAllDigits(number.substr(0, weights.size()))) return false;
    std::size_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += static_cast<std::size_t>((number[i] - '0') * weights[i]);
    // The remainder picks the expected character: a sum of 167 leaves 2 when divided by 11, which
    // calls for X. A lower-case x is accepted too.
    return checkCharacters[sum % checkCharacters.size()] == std::toupper(static_cast<unsigned char>(number.back()));
}

bool CheckIDCard18(std::string_view number) {
    return HasValidCheckCharacter(number) && HasKnownProvince(number) &&
           IdentityHandle::ParseDate(IdentityHandle::ExtractIDCard18(number));
}

bool CheckIDCard15(std::string_view number) {
    return number.size() == shortLength && IsAllDigits(number) && HasKnownProvince(number) &&
           IdentityHandle::ParseDate(IdentityHandle::ExtractIDCard15(number));
}

// A 404 still delivers its body, while status 0 or a 302 delivers an empty text, which a caller
// cannot tell from an empty answer. The query goes into the address as given, so it must already
// be encoded.
void RealNameRequest(Lifetime owner, const std::string& query, std::function<void(const std::string&)> onBody) {
    const Settings& settings = Settings::Current();
    const engine::Http::Request request{
        .url = settings.hosts.idLookup + "/idcard" + (query.empty() ? "" : "?" + query),
        .headers = {{"Authorization", settings.identity.appCodeScheme + " " + settings.identity.appCode}}};
    ServiceCall::Send(owner, request, [onBody = std::move(onBody)](const engine::Http::Response& response) {
        // A redirect that was not followed is the service's address, not its answer.
        if (response.status != 0 && response.status / 100 != 3) return onBody(response.body);
        Log::Error("身份证查询失败：{}", ServiceCall::Failure(response));
        onBody("");
    });
}

}  // namespace RealNameAuthentication
