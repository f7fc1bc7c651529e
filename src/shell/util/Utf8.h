#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Every length and position here counts characters, never bytes; a byte that is
// not valid UTF-8 counts as one character.
namespace Utf8 {

// Characters.
size_t Length(std::string_view text);
std::vector<std::string> Characters(std::string_view text);
// Invalid bytes come back as U+FFFD.
std::u32string CodePoints(std::string_view text);
// Up to `count` characters from `start`; empty when `start` lies past the end.
std::string Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

// Kinds of character.
// A common Chinese character, U+4E00 to U+9FA5.
bool IsIdeograph(char32_t character);
// Unicode white space, the full-width space included.
bool IsSpace(char32_t character);

// Whole texts.
bool Contains(std::string_view text, std::string_view part);
// Replaces left to right without searching the replacements again. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
// Empty or nothing but white space.
bool IsBlank(std::string_view text);
// Keeps empty pieces, so the result is never empty: "" gives {""} and "5|" gives {"5", ""}.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace Utf8
