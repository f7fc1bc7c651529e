#pragma once

#include <string>
#include <string_view>

// What a pen name may be: one to seven Chinese characters without a banned word.
namespace PenName {

enum class Fault { None, TooLong, Banned, NotChinese, Empty };

// The first fault, in the order above.
Fault FindFault(std::string_view name);
// The toast that refuses a name; empty for Fault::None.
std::string Refusal(Fault fault);

// Whether a name field that holds `text` has room for one more character.
bool HasRoomFor(std::string_view text, char32_t character);

}  // namespace PenName
