#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// The one way in for JSON that the game did not just write itself: the answers of servers, save files, tables in the
// data folder and the settings file. A text nested deeper than any the game writes is refused before a value is built,
// since copying, comparing and printing a value all recurse once per level.
namespace JsonText {

constexpr int maxDepth = 64;

// Whether no array or object lies more than maxDepth levels deep. Brackets inside strings do not count.
bool WithinDepth(std::string_view text);

// The value, or a discarded one (`is_discarded()`) for a text that is not JSON or nests too deep. Never throws.
nlohmann::json Parse(std::string_view text);
// The same, with nlohmann's callback seeing every event of the parse.
nlohmann::json Parse(std::string_view text, const nlohmann::json::parser_callback_t& watch);

}  // namespace JsonText
