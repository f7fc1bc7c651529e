/*
 * Checks the text helpers by tables of input and expected output: number formats, tokens filled
 * from a row's columns, random picks and the layout of titles. The title test alone needs the
 * scene layers, because it measures a real label.
 */
#include "shell/display/UIUtil.h"

#include <limits>

#include "shell/ShellTest.h"
#include "shell/display/LanguageUtil.h"

namespace {

TEST(UIUtil, BigCountsAreCutNotRounded) {
    // Four digits are kept and the rest is cut off: 123'499 gives 12.34万, where rounding would
    // give 12.35万. The smallest 64-bit value is included because its negation does not fit the
    // signed type.
    const std::pair<std::int64_t, const char*> cases[] = {
        {99'999, "99999"},           {100'000, "10.00万"},
        {123'499, "12.34万"},        {1'234'567, "123.4万"},
        {12'345'678, "1234万"},      {-150'000, "-15.00万"},
        {100'000'000, "1.000亿"},    {99'999'999'999, "999.9亿"},
        {100'000'000'000, "非常多"}, {std::numeric_limits<std::int64_t>::min(), "-非常多"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(UIUtil::ShowBigCount(count), text);
    // The unsigned overload has no upper wording: 10^12 divided by 10^8 is written out as 10000亿.
    EXPECT_EQ(UIUtil::ShowBigCount(std::uint64_t{1'000'000'000'000}), "10000亿");
}

TEST(UIUtil, ChineseNumerals) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, ""},
        {10, "十"},
        {20, "二十"},
        {110, "一百一十"},
        {1010, "一千零十"},
        {10'001, "一万零一"},
        {10'010, "一万零十"},
        {100'000, "十万"},
        {100'000'001, "一亿零一"},
        {-3, "-3"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(UIUtil::ChangeArabicToChinese(number), text);
}

struct Flat {
    TABLE_COLUMNS(name, rent, hours);
};

TEST(UIUtil, TokensAreFilledFromTheColumnsOfARow) {
    const Flat flat{"阁楼", "100", "50"};
    // The part before the colon names a conversion and the part after it a column; the full-width
    // colon works too. 50 hours become 2 days and 2 hours, since 2 * 24 + 2 = 50.
    EXPECT_EQ(UIUtil::ObjectFieldNameFilter("{name}月租{MonthlyRent:rent}，{DayAndHour：hours}", flat),
              "阁楼月租2100，2天2小时");
    // An unknown column and an unclosed brace stay as written, while an unknown conversion is
    // replaced by an error text.
    EXPECT_EQ(UIUtil::ObjectFieldNameFilter("{floor}{Odd:rent}{name", flat), "{floor}错误：未知方法{name");
}

TEST(UIUtil, RandomPiecesNeverRepeat) {
    // Asking for five of three pieces returns each piece once.
    EXPECT_THAT(UIUtil::GetStringListRandomlyByCount("a|b|c", 5), testing::UnorderedElementsAre("a", "b", "c"));
}

using Titles = ShellTest;

TEST_F(Titles, ALongOneBreaksAndShrinksButNotBeforeItsClosingMark) {
    const Text label = Node::Instantiate("UIPanel/BigTipsPanel", layer).Require("txt_content");
    label.SetFontSize(20);
    // Nine characters break after the eighth and shrink the font from 20 to 18. In the second
    // title the ninth is a closing mark, which may not start a line, so it shrinks without a
    // break. The third title also proves that the size returns to 20 on the same label.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"一二三四五六七八九", "一二三四五六七八\n九", 18},
        {"《一二三四五六七》", "《一二三四五六七》", 18},
        {"一二三四五六七八", "一二三四五六七八", 20},
    };
    for (const auto& [title, shown, fontSize] : cases) {
        LanguageUtil::SetText(label, title, true);
        EXPECT_EQ(label.Get(), shown);
        EXPECT_EQ(label.FontSize(), fontSize);
    }
}

}  // namespace
