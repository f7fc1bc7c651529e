/*
 * Decodes, cuts and searches UTF-8 text. The character-based functions rest on First, which reads
 * one character off the front and takes at least one byte, so the loops around it come to an end.
 * Decode and Skip repeat it for counting, listing and substrings, while Contains, Split and Join
 * work on raw bytes and need no decoding.
 */
#include "shell/util/Utf8.h"

#include <algorithm>

namespace Utf8 {
namespace {

// `bytes` is a view into the caller's text, so a Character must not outlive that text.
struct Character {
    char32_t code;
    std::string_view bytes;
};

// The first character of a text that is not empty.
Character First(std::string_view text) {
    // Only one byte is taken, and reading resumes at the next: a cut-off E4 B8 counts as two
    // invalid characters.
    const Character invalid{0xFFFD, text.substr(0, 1)};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, text.substr(0, 1)};
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong form, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return invalid;

    const size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < size) return invalid;
    // The mask keeps the lead's payload bits. For E4 B8 AD, size 3 leaves 4, and the loop makes it
    // 0x138, then 0x4E2D.
    char32_t code = lead & (0x7Fu >> size);
    for (size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return invalid;
        code = code << 6 | (next & 0x3Fu);
    }
    constexpr char32_t smallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    return code < smallestOfSize[size] ? invalid : Character{code, text.substr(0, size)};
}

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        characters.push_back(First(text));
        text.remove_prefix(characters.back().bytes.size());
    }
    return characters;
}

// What is left of a text after its first `count` characters.
std::string_view Skip(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count) text.remove_prefix(First(text).bytes.size());
    return text;
}

}  // namespace

size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const Character& character : Decode(text)) characters.emplace_back(character.bytes);
    return characters;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codes;
    for (const Character& character : Decode(text)) codes += character.code;
    return codes;
}

std::string Substring(std::string_view text, size_t start, size_t count) {
    const std::string_view tail = Skip(text, start);
    // The difference between the two tails is the wanted byte count. For "a中b" with start 1 and
    // count 1, 4 bytes less 1 leaves the 3 of "中".
    return std::string(tail.substr(0, tail.size() - Skip(tail, count).size()));
}

bool IsIdeograph(char32_t character) {
    return character >= 0x4E00 && character <= 0x9FA5;
}

bool IsSpace(char32_t character) {
    constexpr std::u32string_view spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return spaces.find(character) != spaces.npos || (character >= 0x2000 && character <= 0x200A);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // With an empty `from`, Split returns the text as a single piece, so Join never inserts `to`.
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    // Starting the bounds crossed means a text with nothing but white space leaves begin past end
    // and gives an empty string.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t at = 0; at < text.size();) {
        const Character character = First(text.substr(at));
        if (!IsSpace(character.code)) {
            begin = std::min(begin, at);
            end = at + character.bytes.size();
        }
        at += character.bytes.size();
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (!separator.empty()) {
        // Matches do not overlap: "aaa" split by "aa" gives {"", "a"}.
        for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
            pieces.emplace_back(text.substr(0, at));
            text.remove_prefix(at + separator.size());
        }
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

}  // namespace Utf8
