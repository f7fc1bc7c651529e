/*
 * Checks which site level the upload window opens at, how its arrows move and where it lets a
 * draft go. The first two tests open the window on a finished draft with a chosen number of fans
 * and work it by its buttons; the last calls the recommendation text directly.
 */
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

namespace {

// A finished draft whose writer has so many fans, with the site window open.
void OpenTheSites(double fans, int lastSite = 0) {
    Setups::StartDraft();
    // Fans, last site and finished draft must be in place before the tap, because the window opens
    // on a site that depends on them.
    Role::Fans = fans;
    WritingDesk::Books().set_maxnetsettingid(lastSite);
    TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
    Player::Tap("btn_Draft");
    Player::Wait(0.5F);
}

bool Locked() {
    return Scene::Find("UploadEvent(Clone)").Flag("locked");
}

}  // namespace

TEST(SiteChooser, PagesRoundTheLevelsAndUploadsOnlyWhereTheTitleAdmits) {
    OpenTheSites(20'001);
    Player::Expect("三级网站");
    EXPECT_FALSE(Locked());
    // From level three, four steps forward reach seven, the fifth wraps round to one and a step
    // back returns to seven, so the upload below is tried on a locked level.
    for (const auto& [arrow, title, locked] : {std::tuple{"NextNet1", "四级网站", true},
                                               {"NextNet1", "五级网站", true},
                                               {"NextNet1", "六级网站", true},
                                               {"NextNet1", "七级网站", true},
                                               {"NextNet1", "一级网站", false},
                                               {"LastNet1", "七级网站", true}}) {
        Player::Tap(arrow);
        Player::Expect(title);
        EXPECT_EQ(Locked(), locked) << title;
    }

    Player::Tap("UploadTo");
    Player::Until("名气等级与粉丝数不够~", 3);
    EXPECT_FALSE(TheUpdatingBook::Running());
    EXPECT_TRUE(Scene::Find("UploadEvent(Clone)"));
}

TEST(SiteChooser, ALevelOpensOnTheSiteOfTheLastSerial) {
    OpenTheSites(100'001, 10005);
    Player::Expect("四级网站");
    Player::Expect("320万");
    Player::Tap("UploadTo");
    ASSERT_TRUE(TheUpdatingBook::Running());
    EXPECT_EQ(WritingDesk::Books().curnetsettingid(), 10005);
}

TEST(SiteChooser, RecommendsTheTypesASiteWelcomes) {
    BookNetSetting site;
    // In the first case no value is below zero and the text says all types; in the last, 3|-1 ends
    // that and two types are named.
    for (const auto& [preference, shown] : {
             std::pair{"1|2$3|1", "推荐类型：<color=#2AA4AE>全类型</color>"},
             {"", "推荐类型：<color=#2AA4AE>全类型</color>"},
             {"1|2$3|-1$4|0", "推荐类型:爱情、<color=#2AA4AE>写实</color>"},
         }) {
        site.typePreference = preference;
        EXPECT_EQ(BookNet::RecommendedTypes(site, 4), shown) << preference;
    }
}
