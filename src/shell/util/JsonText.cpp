#include "shell/util/JsonText.h"

namespace JsonText {

bool WithinDepth(std::string_view text) {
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
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

nlohmann::json Parse(std::string_view text) {
    if (!WithinDepth(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::json Parse(std::string_view text, const nlohmann::json::parser_callback_t& watch) {
    if (!WithinDepth(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, watch, false);
}

}  // namespace JsonText
