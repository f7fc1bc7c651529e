/*
 * Checks the summary that comes when a role's sixth year begins: how stars, books and houses are
 * counted, and that its reward and unlock are given once. The SummaryRules tests call the rules
 * directly, while the Summary tests open the panel and compare what it shows with the record
 * behind it. The longest test plays the turn of the year in a process of its own, then reads the
 * saves left behind and continues the game from them, so that run has to succeed first.
 */
#include <gmock/gmock.h>

#include <limits>

#include "career/summary/GameSummaryPanel.h"
#include "career/summary/SummaryRules.h"
#include "flow/clock/Main.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateJson.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

namespace {

using namespace SummaryRules;

TEST(SummaryRules, StarsForTitleSiteAndHome) {
    // Stars are counted from the top of the list: of 10 titles the last two, 9 and 8, give three
    // stars, 7 gives two, and 6 and 0 give one.
    for (const auto& [index, stars] : {std::pair{9, 3}, {8, 3}, {7, 2}, {6, 1}, {0, 1}}) {
        EXPECT_EQ(TitleStars(index, 10), stars) << index;
    }
    for (const auto& [level, stars] : {std::pair{6, 3}, {5, 2}, {4, 1}, {0, 1}}) EXPECT_EQ(SiteStars(level), stars);
    EXPECT_EQ(HouseStars(true, false), 3);
    EXPECT_EQ(HouseStars(false, true), 2);
    EXPECT_EQ(HouseStars(false, false), 1);
    // Five stars are where the unlock begins, so the texts are checked at 5 and just below it.
    EXPECT_EQ(StarCountText(5), "5星:解锁难度2");
    EXPECT_EQ(StarCountText(4), "4星:未解锁新难度");
}

TEST(SummaryRules, HousesAreWorthTheirFullPriceEachTermCut) {
    const std::vector<std::int64_t> prices{333, 333};
    // Each price is multiplied and cut on its own: 333 x 1.5 = 499.5 becomes 499, and twice that
    // is 998. Cutting only the sum would give 999.
    EXPECT_EQ(HouseValue(prices, 1.5F), 998U);  // Not 999.
    const std::vector<std::int64_t> dear{160'000'000, 16'000'000};
    EXPECT_EQ(HouseValue(dear, 1), 176'000'000U);
    EXPECT_EQ(HouseValue({}, 1.2F), 0U);
}

// A summary not yet finished comes from the save with any count of stars, and the sites with any count of books.
TEST(SummaryRules, StarsAndBooksAtTheEndOfTheirRangeStayThere) {
    constexpr int most = std::numeric_limits<int>::max();
    Setups::StartRole();
    for (int site = 0; site < 2; ++site) {
        // Two sites at the int maximum: adding them plainly would overflow, so the total of books
        // has to stop at the maximum.
        RoleDataModel::Instance().GetRecordData().add_netrecorddata()->set_bookuploadtimes(most);
    }
    RoleData::FiveYearSummaryData summary;
    // One star short of the maximum. The three evaluations together add more than that one, so the
    // sum must stop there and not wrap to a negative count.
    summary.set_totalstarnum(most - 1);
    EvaluateRole(summary);
    EvaluateBooks(summary);
    EvaluateHouse(summary);
    EXPECT_EQ(summary.totalstarnum(), most);
    EXPECT_EQ(summary.booktotalnum(), most);
}

// A top title, a first prize on the top site and a rented flat: 3 + 3 + 1 stars.
void SetUpSevenStars() {
    Role::Fans = 13'000'000;
    RoleData::NetRecordData& site = *RoleDataModel::Instance().GetRecordData().add_netrecorddata();
    site.set_netsettingid(10008);
    // This is the only site added, so its 4 uploads are the whole booktotalnum checked later.
    site.set_bookuploadtimes(4);
    site.set_firstpricenum(2);
}

// The reward is one ticket for each star, so this count shows both that it came and that it was
// not paid again.
std::int64_t Tickets() {
    return ItemManager::Instance().FindItemCount(kLotteryTicketId, true);
}

// The year turns at 24; the summary comes, rewards, and when shown again changes nothing.
void PlayTheSixthYearIn() {
    Setups::StartRole();
    SetUpSevenStars();
    // Puts the clock one hour before the end of the year, so a single PassHours(1) turns day,
    // month and year together. The stars must be set up before that hour passes, because the
    // summary counts what it finds then.
    Role::S->Age = 24;
    Main::Moon = 12;
    Main::Day = 30;
    Main::S->SetTime(23);
    Setups::PassHours(1);

    Player::Until("7星:解锁难度2");
    const RoleData::FiveYearSummaryData& summary = RoleDataModel::Instance().GetRoleInfo().summarydata();
    EXPECT_TRUE(summary.fiveyearsummaryfinished());
    EXPECT_EQ(summary.totalstarnum(), 7);
    EXPECT_EQ(summary.booktotalnum(), 4);
    // The tickets are already owned while the panel is still open; confirming it brings the award
    // notice.
    EXPECT_EQ(Tickets(), 7);
    const RoleData::PublicData& account = RoleDataModel::Instance().GetPublicData();
    // The index counts from zero, so 1 is the second difficulty.
    EXPECT_EQ(account.unlockedhighestdifficultyindex(), 1);
    EXPECT_TRUE(account.newdifficultyunlockedrecently());
    EXPECT_FALSE(Main::TimeFlow);

    Setups::DismissNotices();  // The first of the month brings its own.
    Player::Tap("btn_confirmAndClose");
    Player::Expect("恭喜获得");
    Player::Tap("GetAwardPanel/btn_emptyClose");
    Player::Wait(0.1F);
    EXPECT_TRUE(Main::TimeFlow);
    // A count above zero would mean that something still holds the clock, even though the panels
    // are closed.
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);

    // Shown again, it changes nothing.
    const std::string saved = SlotFolder::ReadFile(PathConstant::GetFileSavePathByIndex(0, SlotFolder::summaryFile));
    PanelMgr::Instance().OpenPanel<GameSummaryPanel>(PanelParentType::None);
    Player::Until("7星:解锁难度2");
    Player::Tap("btn_confirmAndClose");
    Player::ExpectAbsent("恭喜获得");
    EXPECT_EQ(Tickets(), 7);
    // Compares the whole text of the saved summary, so a single changed figure in it would show.
    EXPECT_EQ(SlotFolder::ReadFile(PathConstant::GetFileSavePathByIndex(0, SlotFolder::summaryFile)), saved);
}

TEST(Summary, TheSixthYearGivesItsStarsAndRewardOnceUnlocksTheSecondDifficultyAndItsSavePlaysOn) {
    // Everything below needs the saves this run leaves behind, so a failure ends the test here.
    ASSERT_TRUE(Process::RunApart(PlayTheSixthYearIn));

    // Both saves of the summary hold the new year, and the game goes on from them into the next month.
    for (const std::string& folder :
         {PathConstant::GetArchiveSavePath(0), PathConstant::GetRestoredArchiveSavePath()}) {
        const SlotFolder::Contents files = SlotFolder::Read(folder);
        EXPECT_EQ(StateJson::ReadSummary(files.at(SlotFolder::summaryFile)).playTime, "6年1月1日") << folder;
    }
    Setups::Launch();
    StartNew::S->GoaheadGame();
    Player::Wait(0.5F);
    Setups::DismissNotices();
    EXPECT_EQ(Role::S->Age, 25);
    EXPECT_EQ(Main::Moon, 1);
    // The loaded summary is already finished, so continuing must not open the panel again.
    EXPECT_FALSE(Scene::Find("GameSummaryPanel"));
    Main::Day = 30;
    Main::S->SetTime(23);
    // Crosses into the next month, to show that the loaded game runs on and that a later month
    // pays no further tickets.
    Setups::PassHours(1);
    EXPECT_EQ(Main::Moon, 2);
    EXPECT_EQ(Tickets(), 7);
}

TEST(Summary, OnAHigherDifficultyTheUnlockTextsHideAndTheRewardStillComes) {
    Setups::StartRole({.difficulty = 1});
    PanelMgr::Instance().OpenPanel<GameSummaryPanel>(PanelParentType::None);
    Player::Wait(0.3F);
    const RoleData::FiveYearSummaryData& summary = RoleDataModel::Instance().GetRoleInfo().summarydata();
    // A fresh role gets the lowest mark three times, 1 + 1 + 1 for title, site and home.
    EXPECT_EQ(summary.totalstarnum(), 3);
    // Both unlock texts contain this piece, as in "5星:" and "4星:", so one search rules out either.
    Player::ExpectAbsent("星:");
    // Find must still return the node here: both hints exist in the panel and are merely switched
    // off.
    EXPECT_FALSE(Scene::Find("obj_succeedToUnlockedDff2").IsActive());
    EXPECT_FALSE(Scene::Find("obj_failedToUnlockDff2").IsActive());
    Player::Expect("你似乎不大喜欢买房，名下没有房产");
    Player::Expect("似乎你的每本作品都平平无奇");
    EXPECT_EQ(Tickets(), 3);
}

}  // namespace

// A summary seen before shows the stars its save holds: a figure beyond a line of suns shows as that line, and one
// below nothing as none.
TEST(Summary, StarsASaveHoldsAtTheEndOfTheirRangeShowWithinTheirLines) {
    Setups::StartRole();
    RoleData::FiveYearSummaryData& summary = *RoleDataModel::Instance().GetRoleInfo().mutable_summarydata();
    // Marked as finished, so the panel shows the saved stars and does not count them afresh.
    summary.set_fiveyearsummaryfinished(true);
    for (const int stars : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(stars);
        summary.set_totalstarnum(stars);
        summary.set_roletitlestarnum(stars);
        PanelMgr::Instance().OpenPanel<GameSummaryPanel>(PanelParentType::None);
        Player::Wait(0.5F);
        // Three lines' worth is one line of suns.
        EXPECT_EQ(Scene::Find("trans_grid_starOfTotal").ChildCount(), stars > 0 ? 9 : 0);
        EXPECT_EQ(Scene::Find("trans_grid_starOfRoleTitle").ChildCount(), stars > 0 ? 9 : 0);
        if (stars < 0) Player::Expect("X0");
        // Closed before the next round, or Scene::Find could return the grids of the earlier
        // panel.
        PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    }
}
