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

// However little text each takes, a text of more values than any the game writes is refused before one is built.
TEST(JsonText, ATextOfTooManyValuesIsRefused) {
    const auto array = [](size_t count, const std::string& value) {
        std::string text = "[";
        for (size_t index = 1; index < count; ++index) text += value + ",";
        return text + value + "]";
    };
    // The array counts once and so does each value after a comma; an object counts once more for its brace.
    const std::vector<std::pair<std::string, bool>> cases{
        {array(JsonText::maxValues, "0"), true},
        {array(JsonText::maxValues + 1, "0"), false},
        {array(JsonText::maxValues / 2, "{}"), true},
        {array(JsonText::maxValues / 2 + 1, "{}"), false},
        {array(2, '"' + std::string(JsonText::maxValues * 2, ',') + '"'), true},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(JsonText::Parse(text).is_discarded(), !kept) << text.substr(0, 80);
        EXPECT_TRUE(JsonText::WithinDepth(text));
    }
}

}  // namespace
