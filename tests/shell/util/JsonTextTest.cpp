#include "shell/util/JsonText.h"

#include <gtest/gtest.h>

namespace {

std::string Nested(int depth, const std::string& inside = "1") {
    std::string text = inside;
    for (int level = 0; level < depth; level++) text = level % 2 ? "[" + text + "]" : R"({"k":)" + text + "}";
    return text;
}

TEST(JsonText, NestingPastTheLimitIsRefusedWhereverTheBracketsStand) {
    const std::string quoted = R"("[[[{\"[[[\\")";  // Brackets, an escaped quote and an escaped backslash in a string.
    const std::vector<std::pair<std::string, bool>> cases{
        {Nested(JsonText::maxDepth), true},
        {Nested(JsonText::maxDepth + 1), false},
        {Nested(JsonText::maxDepth, quoted), true},
        {Nested(1, '"' + std::string(1000, '[') + '"'), true},
        {"[" + Nested(JsonText::maxDepth - 1) + "," + Nested(JsonText::maxDepth - 1) + "]", true},
        {std::string(100'000, '['), false},
        {std::string(100'000, ']') + "[1]", true},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(JsonText::WithinDepth(text), kept) << text.substr(0, 80);
        if (text.starts_with(']')) continue;  // Not JSON at all.
        EXPECT_EQ(JsonText::Parse(text).is_discarded(), !kept) << text.substr(0, 80);
    }
    EXPECT_EQ(JsonText::Parse(Nested(JsonText::maxDepth, quoted)).flatten().begin().value(), R"([[[{"[[[\)");
    EXPECT_TRUE(JsonText::Parse(Nested(3) + "x").is_discarded());

    int events = 0;
    const auto count = [&](int, nlohmann::json::parse_event_t, const nlohmann::json&) { return ++events > 0; };
    EXPECT_TRUE(JsonText::Parse(std::string(100'000, '[') + std::string(100'000, ']'), count).is_discarded());
    EXPECT_EQ(events, 0) << "nothing is built from a text that nests too deep";
}

}  // namespace
