#pragma once

#include <google/protobuf/repeated_field.h>

#include <optional>
#include <string>
#include <string_view>

// Records keep small maps as lists of "key|value" texts, in the order in which the keys first appeared.
namespace PairList {

using List = google::protobuf::RepeatedPtrField<std::string>;

struct Pair {
    int key = 0;
    int value = 0;
};

// A half that is missing or not a number reads as 0.
Pair Parse(std::string_view text);

// Find and Set work on the first pair with the key; Set appends one when there is none.
std::optional<int> Find(const List& list, int key);
void Set(List& list, int key, int value);
void Append(List& list, int key, int value);

}  // namespace PairList
