/*
 * Covers the parsing of numbers and configuration lists, rounding, weighted draws, shuffling and
 * name checks. Bad text mostly reads as zero instead of failing, so the tests fix which input
 * counts as bad and which of it is logged. Random functions are called often enough for their
 * averages to be tested within a tolerance.
 */
#include "shell/util/CommonUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

using namespace CommonUtil;
using Ints = std::vector<int>;

TEST(CommonUtil, IntegersAreStrictAndBadOnesReadAsZero) {
    // The last entry is all digits but does not fit 32 bits, and is refused like the malformed
    // ones.
    for (const char* bad : {"", " ", "abc", "3.0", "1,000", "12a", "+", "+-3", "- 3", "99999999999"}) {
        EXPECT_EQ(ToInt32(bad), 0) << bad;
        EXPECT_FALSE(IsNum(bad)) << bad;
    }
    EXPECT_EQ(ToInt32(" 42\t"), 42);
    EXPECT_EQ(ToInt32("+7"), 7);
    EXPECT_EQ(ToInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(ToInt64("99999999999"), 99999999999);
    EXPECT_EQ(ToUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ToUInt64("-1"), 0u);
    EXPECT_FALSE(ToBool("true") || ToBool("01"));
}

TEST(CommonUtil, OnlyABadFloatIsLogged) {
    engine::Log::Capture log;
    EXPECT_EQ(ToFloat(" +1.5 "), 1.5f);
    EXPECT_EQ(ToFloat("-.5"), -0.5f);
    EXPECT_EQ(ToFloat("1e3"), 1000);
    // Commas may group the digits before the point; after it, as in "1.2,3" below, they make the
    // text bad.
    EXPECT_EQ(ToFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(ToFloat(""), 0);
    EXPECT_EQ(ToVector3("1,-2.5,3").y, -2.5f);
    EXPECT_EQ(ToVector3("1").z, 0);
    // Empty text and missing vector parts read as zero without a log line.
    EXPECT_TRUE(log.lines.empty());

    for (const std::string bad : {"x", "nan", "inf", "1e99", "1.5f", "1.2,3"}) {
        EXPECT_EQ(ToFloat(bad), 0) << bad;
        EXPECT_TRUE(log.Contains("str无法转float---" + bad)) << bad;
    }
}

TEST(CommonUtil, Rounding) {
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(3.5), 4);
    // Out of range gives 0 here, whereas Arithmetic::Truncate stops at the nearest limit.
    EXPECT_EQ(ToInt32(1e12), 0);
    EXPECT_EQ(ToInt32(std::nan("")), 0);

    int total = 0;
    for (int i = 0; i < 4000; ++i) {
        // 2.25 becomes 3 in about a quarter of the calls and 2 otherwise, so 4000 calls add up to
        // about 9000.
        total += ToHaoLiInt(2.25f);
        ASSERT_EQ(ToHaoLiInt(-2.9f), -2);
        ASSERT_EQ(ToHaoLiInt(3), 3);
    }
    EXPECT_NEAR(total, 9000, 150);
}

TEST(CommonUtil, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(SplitCfgOneDepth("5|"), (Ints{5, 0}));
    EXPECT_EQ(SplitCfg(""), std::vector<Ints>{Ints{0}});
    EXPECT_EQ(SplitCfg("3|2$5|1"), (std::vector<Ints>{{3, 2}, {5, 1}}));
    EXPECT_EQ(SplitThreeCfg("1,3|2$5|1").at(1), SplitCfg("3|2$5|1"));
}

TEST(CommonUtil, DrawsFollowTheWeights) {
    Ints hits(4);
    // Weights 1 and 3 share a total of 4, so index 3 should come up in 3000 of 4000 draws.
    for (int i = 0; i < 4000; ++i) ++hits.at(GetIndexByWeight(Ints{0, 1, 0, 3}));
    EXPECT_EQ(hits[0] + hits[2], 0);
    EXPECT_NEAR(hits[3], 3000, 150);
    EXPECT_EQ(GetIndexByWeight(Ints{0, 0}), 0);
    // An empty list also gives 0, so a caller must check for emptiness before using the index.
    EXPECT_EQ(GetIndexByWeight(Ints{}), 0);
    EXPECT_EQ(GetIndexByWeight(std::vector<std::string>{"x", "", "5"}), 2);
}

TEST(CommonUtil, DrawnEntriesLeaveTheCallersLists) {
    Ints weights{4, 0, 9};
    Ints sources{10, 20, 30};
    // The two entries with weight are drawn and erased from both lists, which leaves weight 0 and
    // source 20.
    EXPECT_TRUE(std::ranges::is_permutation(GetIndexListByWeight(2, weights, sources), Ints{10, 30}));
    EXPECT_EQ(weights, Ints{0});
    // Asking for more than is left returns what there is, even at weight 0.
    EXPECT_EQ(GetIndexListByWeight(5, weights, sources), Ints{20});
}

TEST(CommonUtil, ShuffleReachesEveryOrder) {
    std::set<Ints> orders;
    for (int i = 0; i < 300; ++i) {
        Ints list{1, 2, 3};
        orders.insert(Shuffle(list));
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(CommonUtil, NameTestsGoByCharacter) {
    EXPECT_FALSE(WithNonChinese("笔耕") || WithNonChinese(""));
    EXPECT_TRUE(WithNonChinese("笔a") && WithNonChinese("笔。") && WithNonChinese("\xE7\xAC"));
    EXPECT_FALSE(WithIllegalChars("笔耕5Years"));
    EXPECT_TRUE(WithIllegalChars("笔 耕") && WithIllegalChars("../a"));
    // The result is the first UTF-8 byte, not the character's code point.
    EXPECT_EQ(CharCodeAt0("笔"), 0xE7);
}
