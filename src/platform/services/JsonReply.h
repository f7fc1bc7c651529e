#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Picks single values out of a server's JSON answer by pointer, such as "/data/access_token". A body that is not JSON,
// a missing value and one of another kind all give none.
namespace JsonReply {

std::optional<std::string> Text(std::string_view body, const std::string& pointer);
// Also takes an integer written as a text.
std::optional<std::int64_t> Integer(std::string_view body, const std::string& pointer);

}  // namespace JsonReply
