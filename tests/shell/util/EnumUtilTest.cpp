/*
 * Checks how gender decides hair binding and editing, and what enum lookups return for values
 * outside their members.
 */
#include "shell/util/EnumUtil.h"

#include <gtest/gtest.h>

using namespace EnumUtil;

TEST(EnumUtil, OnlyMenHaveFringeAndHairInOnePiece) {
    using enum CharacterCustType;
    EXPECT_EQ(GetBindingType(Fringe, 0), Plait);
    EXPECT_FALSE(IsDirectelyEditable(Plait, 0));
    // Gender 7 must behave as 1 does, so an unexpected value does not bind the fringe to the
    // plait.
    for (const int gender : {1, 7}) {
        EXPECT_EQ(GetBindingType(Fringe, gender), None);
        EXPECT_TRUE(IsDirectelyEditable(Plait, gender));
    }
}

TEST(EnumUtil, ValuesThatNameNoMemberHaveAFallback) {
    EXPECT_EQ(GetEditSort(CharacterCustType{99}), 999);
    EXPECT_EQ(ToChinese(ItemType{3}), "？？？");
    EXPECT_EQ(GetTreasureShardsCostStr(TreasureRarity{0}), "0|0|20|40|80");
    EXPECT_EQ(ParseNationality("JAP"), Nationality::JAP);
    EXPECT_FALSE(ParseNationality("jap"));
}
