/*
 * Checks the profile panel with its wealth ranking, the guide and agreement panels, and the record
 * windows opened from the profile. DaysPlayed and RankByWealth are tested as plain functions, the
 * rest by opening panels in a started game and reading nodes by name. Much of it turns on the
 * clock: some panels stop time while they are open and have to let it go when they close.
 */
#include <gtest/gtest.h>

#include "career/finished/FinshBook.h"
#include "flow/clock/Main.h"
#include "flow/info/UserAgreementPanel.h"
#include "flow/info/WalkThroughPanel.h"
#include "flow/info/WiKiPanel.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"

namespace {

class Profile : public testing::Test {
protected:
    void SetUp() override { Setups::StartRole(); }
    // The short wait lets the panel finish opening before a test reads or taps it.
    static void Open() {
        PanelMgr::Instance().OpenPanel<WiKiPanel>(PanelParentType::None, WiKiPanel::kProfilePage);
        Player::Wait(0.3F);
    }
    static std::string Line(const char* name) { return Text(Scene::Find(name)).Get(); }
};

TEST(DaysPlayed, CountFromTheFirstMorning) {
    EXPECT_EQ(WiKiPanel::DaysPlayed(1, 1, 20), 1);
    // The arguments are day, month and age. Months have 30 days and play begins at age 20, so the
    // last day of the first year is 11 * 30 + 30 = 360, and the next morning is 361.
    EXPECT_EQ(WiKiPanel::DaysPlayed(30, 12, 20), 360);
    EXPECT_EQ(WiKiPanel::DaysPlayed(1, 1, 21), 361);
}

TEST(WealthRanking, PlacesThePlayerBeforeTheFirstPoorerRival) {
    // Names and amounts alternate in one flat list, the richest first.
    const std::vector<std::string> rivals = {"甲", "5000", "乙", "3000", "丙", "1000"};
    struct Case {
        std::int64_t money;
        const char* label;
        std::vector<std::string> names;
        std::int64_t shownMoney;  // The player's amount as listed.
    };
    // At 500 the player is poorer than all three and gets no row, so the 0 is never compared. At
    // 3000 the player ties with the second rival and is placed after them, as number 3.
    const std::vector<Case> cases = {
        {500, "未上榜", {"甲", "乙", "丙"}, 0},
        {9000, "作家榜 NO.1", {"我", "甲", "乙", "丙"}, 9000},
        {3000, "作家榜 NO.3", {"甲", "乙", "我", "丙"}, 3000},
    };
    for (const Case& c : cases) {
        const WiKiPanel::WealthRanking ranking = WiKiPanel::RankByWealth(rivals, "我", c.money);
        EXPECT_EQ(ranking.label, c.label) << c.money;
        std::vector<std::string> names;
        for (const RoleRank& row : ranking.rows) {
            names.push_back(row.Name);
            if (row.Name == "我") {
                EXPECT_EQ(row.Money, c.shownMoney);
            }
        }
        EXPECT_EQ(names, c.names) << c.money;
    }

    // The penniless are placed by what they have and listed with what they dream of.
    EXPECT_EQ(WiKiPanel::RankByWealth(rivals, "我", 80).label, "未上榜");
    // With 80 against 50 the player comes first, and the row shows the dreamed sum. Had that sum
    // been used for placing, 80 would also have topped the richer list above.
    const auto dreamer = WiKiPanel::RankByWealth({"甲", "50"}, "我", 80);
    // Ends the test here if the rows are not two, before the first is read.
    ASSERT_EQ(dreamer.rows.size(), 2U);
    EXPECT_EQ(dreamer.rows[0].Money, 2'000'000'000);
}

TEST_F(Profile, ANewWriterHasNoBooks) {
    // Adds just what is missing to reach 123456 fans. The panel cuts the count to 12.34万, where
    // rounding would give 12.35, and the money below is written out in full.
    RoleManager::Instance().AddFans(123456 - Role::Fans);
    Main::SetMoney(99999);
    Open();
    EXPECT_TRUE(Scene::Find("trans_noBook").IsActiveInScene());
    EXPECT_EQ(Scene::Find("trans_bookGrid").ChildCount(), 0);
    EXPECT_EQ(Line("txt_representBook1"), "");
    EXPECT_EQ(Line("txt_representBook2"), "");
    EXPECT_EQ(Line("txt_ziShu"), "0");
    EXPECT_EQ(Line("txt_fans"), "12.34万");
    EXPECT_EQ(Line("txt_money"), "资产：99999");
    EXPECT_EQ(Line("txt_playTime"), "1");
    EXPECT_FALSE(Main::TimeFlow);
}

TEST_F(Profile, TheWealthTabListsThePresetRivals) {
    Main::SetMoney(50'000'000);
    Open();
    Player::Tap("btn_rankTab");
    EXPECT_FALSE(Scene::Find("trans_intro").IsActiveInScene());
    EXPECT_EQ(Line("txt_rankLabel"), "作家榜 NO.5");
    EXPECT_EQ(Scene::Find("trans_rankGrid").ChildCount(), 11);
    Player::Tap("btn_introTab");
    EXPECT_TRUE(Scene::Find("trans_intro").IsActiveInScene());
}

TEST_F(Profile, OneFinishedBookIsTheOnlyRepresentative) {
    RoleData::FinishBookData& book = *RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
    book.set_bookname("雾港旧事");
    book.set_netsettingid(10001);
    Open();
    EXPECT_FALSE(Scene::Find("trans_noBook").IsActiveInScene());
    EXPECT_EQ(Scene::Find("trans_bookGrid").ChildCount(), 1);
    EXPECT_EQ(Line("txt_representBook1"), "《雾港旧事》");
    // A lone book fills the first place only and is not repeated in the second.
    EXPECT_EQ(Line("txt_representBook2"), "");
}

TEST_F(Profile, ARenameReachesTheMainScreenWithTheProfileClosed) {
    Open();
    // The profile is closed first, so that the new name can reach the main screen only through the
    // event. Setting Role::Name does not announce anything by itself.
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    Role::Name = "江南烟雨小楼";
    EventCenter::Call<EventDef::OnRoleNameChanged>();
    EXPECT_EQ(Text(Scene::Find("Canvas/UI").Require("txt_roleName")).Get(), "江南烟雨小楼");
}

TEST_F(Profile, WalkThroughStopsTimeAndTheAgreementTurnsItsPages) {
    WalkThroughPanel* guide = PanelMgr::Instance().OpenPanel<WalkThroughPanel>(PanelParentType::None);
    Player::Wait(0.3F);
    EXPECT_GT(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    guide->Close();
    Player::Wait(0.3F);
    // The count must be back at 0 before the agreement opens, so that the next check of it speaks
    // for the agreement alone, which does not stop time.
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);

    PanelMgr::Instance().OpenPanel<UserAgreementPanel>(PanelParentType::None);
    Player::Wait(0.3F);
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    EXPECT_TRUE(Scene::Find("trans_page1").IsActiveInScene());
    Player::Tap("btn_nextPage");
    EXPECT_FALSE(Scene::Find("trans_page1").IsActiveInScene());
    EXPECT_TRUE(Scene::Find("trans_page2").IsActiveInScene());
    Player::Tap("btn_prePage");
    EXPECT_TRUE(Scene::Find("trans_page1").IsActiveInScene());
}

TEST_F(Profile, OpensTheRecordWindowsWhichHoldTheClockUntilTheyClose) {
    // The list is filled by hand, with one book scored and one without a score; the window has to
    // show the unscored one too.
    FinshBook::S->F_books = {{.Name = "雾港旧事", .Scoer = "7.5"}, {.Name = "长夜行舟", .Scoer = "无评分"}};
    // An open notice would hold the clock as well and spoil the checks of TimeFlow below.
    Setups::DismissNotices();
    struct Case {
        bool onWealthTab;
        const char* opener;
        const char* window;
        const char* shown;
    };
    for (const auto& [onWealthTab, opener, window, shown] :
         {Case{false, "btn_finishedBooks", "FinishBook(Clone)", "长夜行舟"},
          Case{true, "btn_roleMessage", "RoleMessage(Clone)", "作家富豪榜"},
          Case{true, "btn_bookRank", "Bookrank(Clone)", "1.《山河为卷》"}}) {
        // Each round closes the profile, so the next has to open it again.
        Open();
        if (onWealthTab) Player::Tap("btn_rankTab");
        Player::Tap(opener);
        Player::Wait(0.3F);
        Player::Expect(shown);
        // With the profile gone from beneath it, the window alone keeps the clock still.
        PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
        Player::Wait(0.5F);
        EXPECT_FALSE(Main::TimeFlow) << window;
        // The path names the window, so that the tap cannot land on another window's btn_close.
        Player::Tap(std::string(window) + "/trans_content/btn_close");
        Player::Wait(0.3F);
        EXPECT_FALSE(Scene::Find(window)) << window;
        EXPECT_TRUE(Main::TimeFlow) << window;
    }
}

}  // namespace
