/*
 * Checks that text is counted, cut and edited by whole characters, including malformed input.
 */
#include "shell/util/Utf8.h"

#include <gtest/gtest.h>

using namespace Utf8;
using Texts = std::vector<std::string>;

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Characters("aé笔𠮷"), (Texts{"a", "é", "笔", "𠮷"}));
    EXPECT_EQ(Substring("笔耕5年", 1, 2), "耕5");
    EXPECT_EQ(Substring("笔耕5年", 3), "年");
    EXPECT_EQ(Substring("笔耕", 9, 1), "");
    // Each byte of the broken sequence counts as one, so 1 + 2 = 3.
    EXPECT_EQ(Length("a\xE7\xAC"), 3u);  // a character cut short
}

TEST(Utf8, EditsWholeTexts) {
    // Inserted text is not searched again, or this replacement would not end.
    EXPECT_EQ(ReplaceAll("[名]和[名]", "[名]", "小[名]"), "小[名]和小[名]");
    EXPECT_EQ(ReplaceAll("笔", "", "x"), "笔");
    EXPECT_EQ(Trim("\u3000 笔 耕\n"), "笔 耕");
    EXPECT_TRUE(IsBlank(" \u3000"));
    EXPECT_EQ(Split("、甲、", "、"), (Texts{"", "甲", ""}));
}
