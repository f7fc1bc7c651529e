#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/util/RandomManager.h"

// Turns the texts of tables and saves into values, and makes weighted draws. Nothing here fails or throws: a bad
// number reads as 0.
namespace CommonUtil {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Integers are an optional sign and digits, with white space around them; "3.0" is not one.
int32_t ToInt32(std::string_view text);
int64_t ToInt64(std::string_view text);
uint64_t ToUInt64(std::string_view text);
// Whether the text is a 32-bit integer.
bool IsNum(std::string_view text);
// Also takes a fraction, an exponent and "," between digit groups. A bad text that is not empty is logged.
float ToFloat(std::string_view text);
// True for "1" only.
bool ToBool(std::string_view text);
// Three numbers joined by ","; missing ones are 0.
Vector3 ToVector3(std::string_view text);

// The nearest integer, halves to the even neighbour; 0 when it does not fit.
int32_t ToInt32(double value);
// Rounds up with the chance of the fraction: 2.37 gives 3 in 37 cases of 100. Negative values are truncated.
int ToHaoLiInt(float value);

// Integers joined by "|", groups of them by "$", lists of groups by ",". Empty pieces are kept and read as 0, so no
// result is ever empty: "" gives {0}.
std::vector<int> SplitCfgOneDepth(std::string_view text);
std::vector<std::vector<int>> SplitCfg(std::string_view text);
std::vector<std::vector<std::vector<int>>> SplitThreeCfg(std::string_view text);

// Draws an index with a chance in proportion to its weight; 0 when nothing has any weight.
int GetIndexByWeight(const std::vector<int>& weights);
int GetIndexByWeight(const std::vector<std::string>& weights);

// Draws `count` entries, or as many as there are, and removes each with its weight from the caller's lists.
template <class T>
std::vector<T> GetIndexListByWeight(int count, std::vector<int>& weights, std::vector<T>& sources) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !weights.empty()) {
        const int index = GetIndexByWeight(weights);
        if (index >= std::ssize(sources)) break;
        drawn.push_back(std::move(sources[index]));
        sources.erase(sources.begin() + index);
        weights.erase(weights.begin() + index);
    }
    return drawn;
}

// Shuffles in place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int open = static_cast<int>(list.size()); open > 0; --open) {
        std::swap(list[RandomManager::Next(0, open)], list[open - 1]);
    }
    return list;
}

// Whether a name holds anything but Chinese characters; or anything but those, ASCII letters and digits.
bool WithNonChinese(std::string_view text);
bool WithIllegalChars(std::string_view text);
// The first byte of the text, 0 when it is empty.
int CharCodeAt0(std::string_view text);

}  // namespace CommonUtil
