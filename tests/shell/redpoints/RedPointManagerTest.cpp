/*
 * Links CellPhone over MailBtn over one dot per letter, then checks through a badge node that a
 * parent's state is worked out from the dots below it. The badge is bound to a dot by
 * SetRedPointUI, and each later status change is read back from whether the node is active.
 */
#include "shell/redpoints/RedPointManager.h"

#include <gtest/gtest.h>

#include "playtest/Setups.h"

namespace {

using enum RedPointType;

class RedPoints : public testing::Test {
protected:
    void SetUpLetters(std::initializer_list<int> letters) {
        dots.BindRedPoint(dots.GetRedPointFromDic(CellPhone), dots.GetRedPointFromDic(MailBtn));
        for (const int letter : letters) {
            dots.BindRedPoint(dots.GetRedPointFromDic(MailBtn), dots.GetRedPointFromDic(SingleLetter, letter));
            dots.ChangeRedPointStatus(SingleLetter, letter, true);
        }
    }

    RedPointManager& dots = RedPointManager::Instance();
    Node badge = Node::Create("badge");
};

TEST_F(RedPoints, AButtonAndItsBadgeFollowTheRowsBelow) {
    SetUpLetters({1, 2});
    dots.SetRedPointUI(badge, CellPhone);
    dots.ChangeRedPointStatus(SingleLetter, 1, false);
    // Letter 2 is still on, so switching the parent off directly must not darken the badge.
    dots.ChangeRedPointStatus(CellPhone, 0, false);
    EXPECT_TRUE(badge.IsActive());
    dots.ChangeRedPointStatus(SingleLetter, 2, false);
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(RedPoints, AReusedBadgeFollowsOnlyItsNewDot) {
    SetUpLetters({1});
    dots.SetRedPointUI(badge, SingleLetter, 1);
    // Letter 9 was not switched on, so the badge goes dark as soon as it moves there.
    dots.SetRedPointUI(badge, SingleLetter, 9);
    EXPECT_FALSE(badge.IsActive());
    // Toggling the old dot would light the badge again if its first binding were still in place.
    dots.ChangeRedPointStatus(SingleLetter, 1, false);
    dots.ChangeRedPointStatus(SingleLetter, 1, true);
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(RedPoints, ARoleWithoutLettersInheritsNoDot) {
    SetUpLetters({1});
    dots.SetRedPointUI(badge, CellPhone);
    Setups::StartRole();
    EXPECT_FALSE(dots.IsOn(CellPhone) || dots.IsOn(SingleLetter, 1) || badge.IsActive());
}

}  // namespace
