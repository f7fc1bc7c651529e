/*
 * Pins Fitness::Fit for one type, with stars given to two theme cards and a site whose table row
 * is edited in place, so the later change of typePreference needs no new lookup.
 */
#include "writing/serial/Fitness.h"

#include "rewards/items/ItemManager.h"
#include "writing/serial/SerialTest.h"

class Fit : public SerialTest {
protected:
    static constexpr int type = 0;

    // A failed ASSERT_TRUE leaves only this helper, so the calling test would go on without the
    // stars.
    static void GiveStars(int themeId, int stars) {
        ItemManager& items = ItemManager::Instance();
        items.GetItem(std::stoi(DataTable::FindFitSetting(themeId)->itemId), 1, false);
        ASSERT_TRUE(items.GetThemeData(themeId));
        items.GetThemeData(themeId)->set_starlevel(type, stars);
    }
};

TEST_F(Fit, IsAWeightedMeanThatHigherSitesMarkDown) {
    BookNetSetting& site = Editable(DataTable::FindNetSetting(siteId));
    site.level = "1";
    site.typePreference = "0|0";
    GiveStars(10001, 5);
    GiveStars(10002, 1);
    EXPECT_EQ(Fitness::Fit(type, 10001, siteId, {}), 3);          // grade 5 − 2
    EXPECT_EQ(Fitness::Fit(type, 10001, siteId, {10002}), 2.25);  // (250 + 30) ÷ 80 − 2
    EXPECT_EQ(Fitness::Fit(type, 10002, siteId, {}), 2);          // never below grade 1

    site.typePreference = "0|2";
    EXPECT_EQ(Fitness::Fit(type, 10001, siteId, {}), 4);
}
