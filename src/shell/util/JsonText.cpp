#include "shell/util/JsonText.h"

namespace JsonText {
namespace {

struct Shape {
    bool tooDeep = false;
    size_t values = 0;  // Arrays, objects and the values after a comma: never more than the values that are built.
};

// Stops at the first level past the limit. Brackets inside strings do not count.
Shape ShapeOf(std::string_view text) {
    Shape shape;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return {.tooDeep = true};
            ++shape.values;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == ',') {
            ++shape.values;
        }
    }
    return shape;
}

}  // namespace

bool Buildable(std::string_view text) {
    const Shape shape = ShapeOf(text);
    return !shape.tooDeep && shape.values <= maxValues;
}

bool WithinDepth(std::string_view text) {
    return !ShapeOf(text).tooDeep;
}

bool WithinCount(std::string_view text) {
    return ShapeOf(text).values <= maxValues;
}

nlohmann::json Parse(std::string_view text) {
    if (!Buildable(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::json Parse(std::string_view text, const nlohmann::json::parser_callback_t& watch) {
    if (!Buildable(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, watch, false);
}

}  // namespace JsonText
