#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// The one way in for JSON that the game did not just write itself: the answers of servers, save files, tables in the
// data folder and the settings file. A text nested deeper than any the game writes is refused before a value is built,
// since copying, comparing and printing a value all recurse once per level; so is one of more values than any the game
// writes, since two bytes of text such as "{}" build some eighty bytes of value.
namespace JsonText {

constexpr int maxDepth = 64;
// A hundred times the values of the largest table, and some forty megabytes once built, however small each value is.
constexpr size_t maxValues = 1 << 19;

// Whether no array or object lies more than maxDepth levels deep. Brackets inside strings do not count.
bool WithinDepth(std::string_view text);
// Whether the text holds no more than maxValues values.
bool WithinCount(std::string_view text);
// Both, in one reading of the text.
bool Buildable(std::string_view text);

// The value, or a discarded one (`is_discarded()`) for a text that is not JSON, nests too deep or holds too many
// values. Never throws.
nlohmann::json Parse(std::string_view text);
// The same, with nlohmann's callback seeing every event of the parse.
nlohmann::json Parse(std::string_view text, const nlohmann::json::parser_callback_t& watch);

}  // namespace JsonText
