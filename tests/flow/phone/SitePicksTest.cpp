/*
 * Checks two pieces of phone logic without starting a role: which ranked book the carousel picks,
 * and how a recruitment row is split into sections. The pick is random, so the tests repeat it
 * over many fixed seeds, which makes each run repeatable. The splitting tests also cover a null
 * row, missing texts and an empty title.
 */
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "engine/core/Random.h"
#include "flow/phone/SitePicks.h"

namespace {

std::vector<NewBookRankSingleData> Ranking(std::initializer_list<const char*> writers) {
    std::vector<NewBookRankSingleData> list;
    for (const char* writer : writers)
        list.push_back({.range = static_cast<int>(list.size()) + 1, .writerName = writer, .bookName = writer});
    return list;
}

TEST(CarouselPick, KeepsToWritersNotShownYet) {
    struct Case {
        const char* what;
        std::vector<NewBookRankSingleData> list;
        std::set<std::string> excluded;
        std::set<std::string> allowed;  // Empty: no pick.
    };
    const std::vector<Case> cases = {
        {"an empty list", {}, {}, {}},
        {"one writer left", Ranking({"甲", "乙", "丙"}), {"甲", "乙"}, {"丙"}},
        {"all the top ten shown already",
         Ranking({"甲", "甲", "甲", "甲", "甲", "甲", "甲", "甲", "甲", "甲", "乙"}),
         {"甲"},
         {"甲"}},
        {"beyond the top ten only",
         Ranking({"甲", "甲", "甲", "甲", "甲", "甲", "甲", "甲", "甲", "甲", "乙"}),
         {},
         {"甲"}},
    };
    for (const Case& c : cases) {
        // One seed could hit an allowed writer by luck; twenty make a wrong choice likely to
        // surface.
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Random::Seed(seed);
            const auto pick = SitePicks::Pick(c.list, c.excluded);
            // The expected result is no pick exactly when the allowed set is empty, as for the
            // empty list.
            ASSERT_EQ(pick.has_value(), !c.allowed.empty()) << c.what;
            if (pick) {
                EXPECT_TRUE(c.allowed.contains(pick->writerName)) << c.what << ": " << pick->writerName;
            }
        }
    }
}

TEST(CarouselPick, PushesThePlayersBookAboutHalfTheTime) {
    std::vector<MoonCardRangeData> list = {{.range = 1, .writerName = "甲"}, {.range = 2, .writerName = "乙"}};
    // The player's entry is last with rank 99, so it is recognised by isRole and not by standing
    // near the top.
    list.push_back({.range = 99, .writerName = "墨小白", .isRole = true});
    int own = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        engine::Random::Seed(seed);
        own += SitePicks::Pick(list, {})->isRole ? 1 : 0;
    }
    // With a tolerance of 60, between 435 and 555 own picks out of 1000 pass.
    EXPECT_NEAR(own, 495, 60);

    // Shown already, the player's book gives way to another.
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_FALSE(SitePicks::Pick(list, {"墨小白"})->isRole);
    }
}

TEST(RecruitPage, SectionsFollowTheTitles) {
    EXPECT_TRUE(SitePicks::RecruitSections(nullptr).empty());

    RecruitWriterSetting row;
    row.bigTitle = "新人入驻|小站福利";
    // The dollar sign parts the sections and the bar parts items within one: "a|b$c" gives "a|b"
    // to the first section and "c" to the second. In the title column the bar itself separates
    // sections.
    row.iconName = "a|b$c";
    row.smallTitle = "零门槛|亲审$稿费";
    row.smallContent = "来|审";  // The second section's texts are missing.
    const auto sections = SitePicks::RecruitSections(&row);
    ASSERT_EQ(sections.size(), 2U);
    EXPECT_EQ(sections[0].title, "新人入驻");
    EXPECT_EQ(sections[0].icons, "a|b");
    EXPECT_EQ(sections[0].smallTitles, "零门槛|亲审");
    EXPECT_EQ(sections[1].title, "小站福利");
    EXPECT_EQ(sections[1].icons, "c");
    EXPECT_EQ(sections[1].contents, "");

    row.bigTitle = "";
    // The titles alone decide how many sections there are; the other columns still hold text here,
    // yet none results.
    EXPECT_TRUE(SitePicks::RecruitSections(&row).empty());
}

}  // namespace
