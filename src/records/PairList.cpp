/*
 * Reads and rewrites "key|value" texts by scanning the list from the front and parsing each entry
 * on the way.
 */
#include "records/PairList.h"

#include <fmt/format.h>

#include "shell/util/CommonUtil.h"

namespace PairList {
namespace {

std::string Format(int key, int value) {
    return fmt::format("{}|{}", key, value);
}

}  // namespace

Pair Parse(std::string_view text) {
    const std::vector<int> halves = CommonUtil::SplitCfgOneDepth(text);
    // "7|3" gives 7 and 3, while "7" alone gives 7 and 0.
    return {.key = halves.front(), .value = halves.size() > 1 ? halves[1] : 0};
}

std::optional<int> Find(const List& list, int key) {
    for (const std::string& text : list) {
        if (const Pair pair = Parse(text); pair.key == key) return pair.value;
    }
    // Distinct from a stored 0, which comes back as a value.
    return std::nullopt;
}

void Set(List& list, int key, int value) {
    for (std::string& text : list) {
        if (Parse(text).key == key) {
            // Rewritten in place, so the pair keeps its position and later duplicates stay as they
            // are.
            text = Format(key, value);
            return;
        }
    }
    Append(list, key, value);
}

// Does not look for the key: a second pair with it would be hidden from Find by the first.
void Append(List& list, int key, int value) {
    list.Add(Format(key, value));
}

}  // namespace PairList
