/*
 * Parses the body anew for each value asked for, lets Pick follow the pointer, and then accepts or
 * refuses the find by its kind.
 */
#include "platform/services/JsonReply.h"

#include <nlohmann/json.hpp>

#include "shell/util/CommonUtil.h"
#include "shell/util/JsonText.h"

namespace JsonReply {
namespace {

using Json = nlohmann::json;

Json Pick(std::string_view body, const std::string& pointer) {
    Json document = JsonText::Parse(body);
    const Json::json_pointer place(pointer);
    // A missing place becomes a JSON null, which fails the kind tests of both callers.
    return document.contains(place) ? std::move(document.at(place)) : Json();
}

}  // namespace

std::optional<std::string> Text(std::string_view body, const std::string& pointer) {
    const Json value = Pick(body, pointer);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::int64_t> Integer(std::string_view body, const std::string& pointer) {
    const Json value = Pick(body, pointer);
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // A number such as 4.5 is neither integer nor text and gives none.
    if (!value.is_string() || !CommonUtil::IsNum(value.get<std::string>())) return std::nullopt;
    return CommonUtil::ToInt64(value.get<std::string>());
}

}  // namespace JsonReply
