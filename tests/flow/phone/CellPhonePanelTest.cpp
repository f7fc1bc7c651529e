/*
 * Opens the in-game phone and checks its home screen, site pages, rankings, recruitment tab and
 * mailbox. The tests prepare the role's data first, because much of what the phone shows depends
 * on it at opening, then open the panel through the fixture and look widgets up inside it. Game
 * time is expected to stop while the phone is open. The fixture keeps the last opened panel, so
 * Open must come before Part, Shown or Rows.
 */
#include <gtest/gtest.h>

#include "career/letters/LetterManerge.h"
#include "flow/clock/Main.h"
#include "flow/phone/CellPhonePanel.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace {

class Phone : public testing::Test {
protected:
    void SetUp() override { Setups::StartRole(); }

    CellPhonePanel* Open(CellPhoneOpenType type = CellPhoneOpenType::None, const std::string& site = "") {
        // The start page and the site id are passed on to the panel; with the defaults it opens on
        // its home screen. The short wait lets the opening settle.
        phone = PanelMgr::Instance().OpenPanel<CellPhonePanel>(PanelParentType::None, type, site);
        Player::Wait(0.3F);
        return phone;
    }
    // The main screen has buttons of the same names, so the phone's own are looked up in it.
    Node Part(const char* name) const { return phone->node.Require(name); }
    // Asks for visibility in the scene, so a part that is active itself but lies under a hidden
    // page counts as not shown.
    bool Shown(const char* name) const { return Part(name).IsActiveInScene(); }
    int Rows(const char* container) const { return Part(container).ChildCount(); }

    CellPhonePanel* phone = nullptr;
};

TEST_F(Phone, OpensOnTheHomeScreenAndStopsTime) {
    Main::S->SetTime(9);
    // Set explicitly, since the app's button depends on account data and not only on the new role.
    RoleDataModel::Instance().GetPublicData().mutable_goldfingerdata()->set_unlocked(false);
    Open();
    Player::Expect("9:00");
    for (const char* page : {"trans_site", "trans_mail", "trans_folderOverlay"}) EXPECT_FALSE(Shown(page)) << page;
    EXPECT_FALSE(Shown("btn_goldFinger"));
    EXPECT_FALSE(Shown("btn_summary"));

    const int hour = Main::TimeShow();
    // The same five seconds must leave the hour alone here and change it after Close, which shows
    // that the phone held the clock.
    Player::Wait(5);
    EXPECT_EQ(Main::TimeShow(), hour);
    phone->Close();
    Player::Wait(5);
    EXPECT_NE(Main::TimeShow(), hour);
}

TEST_F(Phone, ShowsTheAppsThatTheRoleHasEarned) {
    RoleDataModel& model = RoleDataModel::Instance();
    model.GetPublicData().mutable_goldfingerdata()->set_unlocked(true);
    model.GetRoleInfo().mutable_summarydata()->set_fiveyearsummaryfinished(true);
    Open();
    EXPECT_TRUE(Shown("btn_goldFinger"));
    EXPECT_TRUE(Shown("btn_summary"));
}

TEST_F(Phone, FoldsTheSitesByLevel) {
    Open();
    Player::Expect("一级网站");
    EXPECT_EQ(Part("folder_1").Require("grid").ChildCount(), 1);
    EXPECT_EQ(Part("folder_4").Require("grid").ChildCount(), 2);  // Two sites share the fourth level.

    // The path includes the folder, so the button inside folder 4 is the one tapped.
    Player::Tap("folder_4/btn");
    Player::Wait(0.5F);
    EXPECT_TRUE(Shown("trans_folderOverlay"));
    Player::Expect("四级网站");
    Player::Expect("墨鲸文学");
    Player::Tap("墨鲸文学");
    EXPECT_TRUE(Shown("trans_site"));
    // The same name is expected twice: first in the open folder, then on the page of the site it
    // leads to.
    Player::Expect("墨鲸文学");
    EXPECT_EQ(Rows("trans_rankGrid"), 20);
    EXPECT_EQ(Rows("trans_grid"), 3);
}

TEST_F(Phone, CensoredBuildsHideFoldersAndLinks) {
    // Set before opening so that the phone is built with the restriction in force. Mail must still
    // be available.
    Game::Instance().censored = true;
    Open();
    for (const char* hidden : {"trans_siteShelf", "btn_update", "btn_community", "btn_joinQQ"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("btn_mail"));
}

TEST_F(Phone, RankingsOpenAtTheirSiteOrNotAtAll) {
    Open(CellPhoneOpenType::NewBookRank, "10003");
    EXPECT_TRUE(Shown("trans_site"));
    EXPECT_TRUE(Shown("trans_newBookMonths"));
    EXPECT_FALSE(Shown("trans_moonCardMonths"));
    Player::Expect("夜航船读");
    EXPECT_EQ(Rows("trans_rankGrid"), 20);
    // The role has no book yet, so the player's own row is empty while the ranking keeps its 20
    // entries.
    EXPECT_EQ(Rows("trans_roleRank"), 0);

    // Closes the first phone, so the second request starts from a newly opened panel.
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    // An empty site id means there is no site to go to: the phone opens, the site page stays
    // hidden and a toast explains why.
    Open(CellPhoneOpenType::MoonCardRank, "");
    EXPECT_FALSE(Shown("trans_site"));
    Player::Expect(CellPhonePanel::kNoBookToast);
}

TEST_F(Phone, ThePlayersShelvedSerialHasItsOwnRow) {
    TheUpdateingBookItem& serial = Setups::StartSerial();
    // Both signing stages are set, as the own row is expected for a serial that is signed and on
    // the shelf.
    serial.Sign1 = SignStage::kSigned;
    serial.Sign2 = SignStage::kSigned;
    RoleDataModel::Instance().GetBookData().set_curmooncard(7);
    Setups::DismissNotices();
    Open(CellPhoneOpenType::MoonCardRank, std::to_string(RoleManager::Instance().CurNetSettingId()));
    EXPECT_EQ(Rows("trans_rankGrid"), 20);
    ASSERT_EQ(Rows("trans_roleRank"), 1);
    // The player's book is outside the 20 listed entries, so its rank reads as beyond 99 in place
    // of an exact position.
    EXPECT_EQ(Text(Part("trans_roleRank").Child(0).Search("txt_bookName")).Get(), ">99." + serial.Name);

    // Last month it had no shelf here. The tag slides under the month shown.
    EXPECT_FLOAT_EQ(Part("img_monthTag").Position().x, Part("trans_thisMonthAnchor").Position().x);
    Player::Tap("btn_moonCardLastMonth");
    EXPECT_EQ(Rows("trans_roleRank"), 0);
    // The rows change at once, but the tag moves over time and is compared only after its slide.
    Player::Wait(0.3F);
    EXPECT_FLOAT_EQ(Part("img_monthTag").Position().x, Part("trans_lastMonthAnchor").Position().x);
}

TEST_F(Phone, RecruitmentListsTheSectionsInOrder) {
    Open();
    phone->OpenNet(10001);
    Player::Tap("btn_recruitTab");
    EXPECT_FALSE(Shown("trans_rankArea"));
    // Stops here on a wrong count, since the children are read by index below.
    ASSERT_EQ(Rows("trans_recruitGrid"), 2);
    EXPECT_EQ(Text(Part("trans_recruitGrid").Child(0).Search("txt_title")).Get(), "新人入驻");
    EXPECT_EQ(Text(Part("trans_recruitGrid").Child(1).Search("txt_title")).Get(), "小站福利");
    EXPECT_FALSE(Shown("txt_noRecruit"));

    // A section is as tall as its entries, each with its gap, and its title.
    const Node section = Part("trans_recruitGrid").Child(0);
    float entries = 0;
    // Each entry adds its height plus a gap of 5, the last one included. Two entries of 40, for
    // example, give 90.
    for (const Node entry : section.Require("trans_entries").Children()) entries += entry.Size().y + 5;
    EXPECT_FLOAT_EQ(section.Require("img_contentBg").Size().y, entries);
    EXPECT_FLOAT_EQ(section.Size().y, entries + section.Number("offsetY"));
}

TEST_F(Phone, MailCountFollowsTheLetters) {
    LetterManerge::S->LetterNew(10001, "豆芽小站", 10001);
    LetterManerge::S->LetterNew(10001, "青柠书屋", 10002);
    Open();
    EXPECT_EQ(Text(Part("txt_mailCount")).Get(), "2");
    EXPECT_TRUE(Shown("obj_mailRedPoint"));
    Player::Tap("btn_mail");
    EXPECT_TRUE(Shown("trans_mail"));
    EXPECT_FALSE(Shown("txt_noLetter"));

    // The phone stays open: the count must drop from 2 to 1 as the letter's status changes,
    // without reopening.
    RoleManager::Instance().ChangeLetterStatus(LetterStatus::Signed, 0);
    EXPECT_EQ(Text(Part("txt_mailCount")).Get(), "1");
    Player::Tap("btn_mailBack");
    EXPECT_FALSE(Shown("trans_mail"));
}

TEST_F(Phone, TheMailboxOpenedAgainListsTheLettersAsTheyAreNow) {
    auto& letters = *RoleDataModel::Instance().GetBookData().mutable_letterdata();
    // The mailbox grows from 6 to 7 letters and then shrinks to 2, so a reopened list must both
    // add rows and drop those left from a longer one.
    for (const int count : {6, 7, 2}) {
        while (letters.size() < count) LetterManerge::S->LetterNew(10001, fmt::format("小站{}", letters.size()), 10001);
        while (letters.size() > count) letters.RemoveLast();
        Open();
        Player::Tap("btn_mail");
        std::vector<Node> rows = Part("LetterScroll/grid").Children();
        // Rows may remain in the grid while hidden, so only the visible ones are counted.
        std::erase_if(rows, [](Node row) { return !row.IsActiveInScene(); });
        ASSERT_EQ(rows.size(), count);
        // The newest letter comes first: with 6 letters the top row shows letters[5] and the
        // bottom row letters[0].
        EXPECT_EQ(Text(rows.front().Require("lettletitle")).Get(), LetterManerge::FullSender(letters[count - 1]));
        EXPECT_EQ(Text(rows.back().Require("lettletitle")).Get(), LetterManerge::FullSender(letters[0]));
        const Scroll scroll = Part("LetterScroll");
        EXPECT_EQ(scroll.Progress(), 0) << count;
        // Leaves the list scrolled to the other end, so the next pass proves that reopening
        // returns it to the start.
        scroll.SetProgress(1);
        phone->Close();
    }
}

TEST_F(Phone, HomeBarLeavesThePageOnTopThenThePhone) {
    Open();
    phone->OpenNet(10002);
    Player::Tap("btn_homeBar");
    EXPECT_FALSE(Shown("trans_site"));
    // The first press closes just the page, the second the phone itself. The panel object can
    // still be asked for its state after closing.
    EXPECT_TRUE(phone->IsOpen());
    Player::Tap("btn_homeBar");
    EXPECT_FALSE(phone->IsOpen());
}

}  // namespace
