#include "content/ShippedTables.h"

#include "shell/util/CommonUtil.h"

namespace {

// The steps that end on any tap: most have no action of the game to wait for.
const std::set<std::string> endedByATap = {"10004", "10005", "10006", "10007", "10008", "10009",
                                           "10010", "10011", "10012", "10013", "10016"};

TEST_F(ShippedTables, TutorialStepsAreTheGamesTwentyOne) {
    EXPECT_EQ(COLUMN(newGuide, id).Values(), Numbers(10001, 10021));
}

// A forced step shades the screen and waits for the game's report, so it points at the control that sends one.
TEST_F(ShippedTables, TutorialStepsThatWaitForAReportHaveOneAndPointAtIt) {
    for (const NewGuideSetting& row : Tables().newGuide.list) {
        SCOPED_TRACE(row.id);
        if (endedByATap.contains(row.id)) {
            EXPECT_EQ(row.forceLocate, "0") << "a forced step ignores taps";
        }
        if (row.forceLocate == "0") continue;
        for (const std::string& only : Utf8::Split(row.onlyTips, '|')) EXPECT_NE(only, "1");
    }
}

TEST_F(ShippedTables, TutorialStepsAreWellFormed) {
    for (const NewGuideSetting& row : Tables().newGuide.list) {
        SCOPED_TRACE(row.id);
        EXPECT_GT(CommonUtil::ToFloat(row.PointScale), 0) << "the finger would vanish";
        EXPECT_FALSE(row.AfterNPCIndex.empty()) << "an empty text waits for the first hint";
        EXPECT_FALSE(row.highLightObjPath.empty());
        const Texts paths = Utf8::Split(row.focusbtnPath, '|');
        EXPECT_FALSE(row.focusbtnPath.empty());
        EXPECT_LE(Utf8::Split(row.GuideTips, '|').size(), paths.size());
        for (const std::string& direction : Utf8::Split(row.FingerDirection, '|')) {
            EXPECT_TRUE(direction == "0" || direction == "1" || direction == "2" || direction == "3") << direction;
        }
        for (const std::string& tip : Utf8::Split(row.GuideTips, '|')) {
            EXPECT_FALSE(tip.empty());
            EXPECT_EQ(tip.find('<'), tip.npos) << "tips are plain text";
            EXPECT_LE(Utf8::Length(tip), 24U) << "two lines of the bubble: " << tip;
        }
    }
}

}  // namespace
