/*
 * Reads numbers, flags, vectors and nested lists out of text, draws indexes by weight, and checks
 * which characters a name is made of. BareNumber trims a text, Parse demands that the rest be one
 * complete number, and the public functions turn a refusal into 0. The nested lists are built from
 * the inside out, since each level hands the next inner one to SplitInto as the parser of its
 * pieces.
 */
#include "shell/util/CommonUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/Utf8.h"

namespace CommonUtil {
namespace {

// The text without the white space and the plus sign that std::from_chars would refuse.
std::string_view BareNumber(std::string_view text) {
    constexpr std::string_view spaces = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    // For a blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    text = text.substr(0, text.find_last_not_of(spaces) + 1);
    // The plus sign stays in front of a minus, so "+-5" is refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = BareNumber(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover characters count as a failure, so "12abc" gives nothing rather than 12. So does a
    // number too large for the type.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Group separators may stand after the first digit and before the fraction or exponent.
std::string WithoutGroupSeparators(std::string_view text) {
    std::string number(text);
    // A search that finds nothing becomes the end of the text. In "-1,234.5" the stretch is
    // "1,234" and turns into "1234"; a comma in the fraction stays and makes the parse fail.
    const size_t begin = std::min(number.find_first_of("0123456789."), number.size());
    const size_t end = std::min(number.find_first_not_of("0123456789,", begin), number.size());
    return number.replace(begin, end - begin, Utf8::ReplaceAll(text.substr(begin, end - begin), ",", ""));
}

template <class Piece>
std::vector<Piece> SplitInto(std::string_view text, char separator, Piece (*parse)(std::string_view)) {
    std::vector<Piece> pieces;
    for (const std::string& piece : Utf8::Split(text, separator)) pieces.push_back(parse(piece));
    return pieces;
}

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int32_t ToInt32(std::string_view text) {
    return Parse<int32_t>(text).value_or(0);
}
int64_t ToInt64(std::string_view text) {
    return Parse<int64_t>(text).value_or(0);
}
uint64_t ToUInt64(std::string_view text) {
    return Parse<uint64_t>(text).value_or(0);
}
bool IsNum(std::string_view text) {
    return Parse<int32_t>(text).has_value();
}

float ToFloat(std::string_view text) {
    if (text.empty()) return 0;
    const std::optional<float> value = Parse<float>(WithoutGroupSeparators(text));
    // std::from_chars also accepts "inf" and "nan", which are turned away here.
    if (value && std::isfinite(*value)) return *value;
    engine::Log::Error("str无法转float---{}", text);
    return 0;
}

bool ToBool(std::string_view text) {
    return text == "1";
}

Vector3 ToVector3(std::string_view text) {
    std::vector<float> parts = SplitInto(text, ',', ToFloat);
    parts.resize(3);
    return {parts[0], parts[1], parts[2]};
}

int32_t ToInt32(double value) {
    const int64_t rounded = Arithmetic::RoundHalfEven64(value);
    return std::in_range<int32_t>(rounded) ? static_cast<int32_t>(rounded) : 0;
}

int ToHaoLiInt(float value) {
    const int roll = RandomManager::Next(1, 101);
    const float whole = std::trunc(value);
    // For 2.5 this is 50, so rolls 1 to 50 add one. A whole value gives 0, which is below every
    // roll.
    const int percent = Arithmetic::Truncate((value - whole) * 100);
    return Arithmetic::Truncate(whole) + (percent >= roll ? 1 : 0);
}

std::vector<int> SplitCfgOneDepth(std::string_view text) {
    return SplitInto<int>(text, '|', ToInt32);
}
std::vector<std::vector<int>> SplitCfg(std::string_view text) {
    return SplitInto(text, '$', SplitCfgOneDepth);
}
std::vector<std::vector<std::vector<int>>> SplitThreeCfg(std::string_view text) {
    return SplitInto(text, ',', SplitCfg);
}

int GetIndexByWeight(const std::vector<int>& weights) {
    int64_t sum = 0;
    for (const int weight : weights) sum += weight;
    const int roll = RandomManager::Next(1, Arithmetic::Saturate(sum + 1));

    // With weights {1, 3} the roll is 1 to 4: 1 gives index 0, and 2 to 4 give index 1. An entry
    // of weight 0 does not move the reach, so the roll passes it by.
    int64_t reach = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        reach += weights[i];
        if (roll <= reach) return static_cast<int>(i);
    }
    return 0;
}

int GetIndexByWeight(const std::vector<std::string>& weights) {
    std::vector<int> numbers;
    for (const std::string& weight : weights) numbers.push_back(ToInt32(weight));
    return GetIndexByWeight(numbers);
}

bool WithNonChinese(std::string_view text) {
    // An empty text holds no offending character, so this and WithIllegalChars both answer false
    // for it.
    return !std::ranges::all_of(Utf8::CodePoints(text), Utf8::IsIdeograph);
}

bool WithIllegalChars(std::string_view text) {
    return std::ranges::any_of(Utf8::CodePoints(text),
                               [](char32_t c) { return !Utf8::IsIdeograph(c) && !IsAsciiLetterOrDigit(c); });
}

int CharCodeAt0(std::string_view text) {
    // The cast keeps bytes above 127 positive where char is signed.
    return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

}  // namespace CommonUtil
