/*
 * Covers the side menu, the window that pages through the book sites and a separate speed bar. The
 * side menu tests follow three things together: where the menu stands, the static Open_Menu flag
 * and whether game time flows. OpenMenu works as a toggle, so the number of calls decides the
 * final state, and waits between them let the slide finish.
 */
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "flow/FlowTest.h"
#include "flow/menus/MenuePanel.h"
#include "flow/menus/Menumanerge.h"
#include "flow/menus/NetMessage.h"
#include "flow/menus/Ui.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"

namespace {

MenuePanel& Menu() {
    return *Menumanerge::S->menuePanel;
}

bool TimeFlows() {
    // Runs a frame before reading the flag, so a menu change made just before the call has had a
    // chance to act on it.
    Player::Step();
    return Main::TimeFlow;
}

TEST(SideMenu, FirstOpeningExplainsItselfAndTimeStandsUntilItCloses) {
    Setups::StartRole();
    // A zero entry marks the hint as not yet given, which makes the next opening show it.
    Guide::S->Guides[Guide::GetGuideIndex(GuideId::LeftPopUp)] = 0;
    Player::Tap("btn_gameMenu");
    Player::Until("这里是菜单");
    Setups::DismissNotices();
    Player::Wait(1);
    EXPECT_TRUE(Menumanerge::Open_Menu);
    // Compared exactly: the slide has to end on its target, not merely close to it.
    EXPECT_EQ(Menu().MenuX(), MenuePanel::openX);
    EXPECT_FALSE(TimeFlows());

    Player::Tap("btn_emptyClose");
    Player::Wait(1);
    EXPECT_FALSE(Menumanerge::Open_Menu);
    EXPECT_EQ(Menu().MenuX(), MenuePanel::closedX);
    EXPECT_TRUE(TimeFlows());

    Player::Tap("btn_gameMenu");
    Player::Wait(1);
    EXPECT_FALSE(EventMake::S->IsOnScreen()) << "the hint comes once a role";
    EXPECT_TRUE(Menumanerge::Open_Menu);
}

TEST(SideMenu, ASecondPressReversesTheSlideWhereverTheMenuStands) {
    Setups::StartRole();
    // Opens and closes the menu completely first, so the interrupted slide below starts from a
    // menu that has already been used.
    Menumanerge::S->OpenMenu();
    Player::Wait(1);
    Menumanerge::S->OpenMenu();
    Player::Wait(1);
    Menumanerge::S->OpenMenu();
    Player::Step();
    Player::Step();
    const float halfway = Menu().MenuX();
    EXPECT_GT(halfway, MenuePanel::closedX);
    // Pressed while the menu is still sliding open. One frame later it must be further back than
    // before, which rules out finishing the opening first.
    Menumanerge::S->OpenMenu();
    Player::Step();
    EXPECT_LT(Menu().MenuX(), halfway);
    Player::Wait(1);
    EXPECT_EQ(Menu().MenuX(), MenuePanel::closedX);
    EXPECT_FALSE(Menumanerge::Open_Menu);
    EXPECT_TRUE(TimeFlows());
}

TEST(SideMenu, AMenuLeftOpenDoesNotFreezeTheNextGame) {
    Setups::StartRole();
    Menumanerge::S->OpenMenu();
    // Leaves with the menu still open. The flag is static and would carry over into the next role
    // unless it is reset.
    FlowTest::SaveAndQuit();
    Setups::StartRole({.slot = 1});
    EXPECT_FALSE(Menumanerge::Open_Menu);
    const int hour = Main::TimeShow();
    // Three hours' worth of waiting is ample for the displayed hour to change if time runs at all.
    Player::Wait(3 * Main::sleepTime);
    EXPECT_NE(Main::TimeShow(), hour);
}

TEST(SiteWindow, PagesRoundTheSiteTable) {
    Setups::StartRole();
    Menumanerge::S->OpenMenu();
    Player::Wait(1);
    Player::Tap("NetInfo");
    const auto& sites = DataTable::BookNetList();
    Player::Expect(sites.front().name);
    Player::Expect(sites.front().words + "字/章");
    Player::Expect(sites.front().pay + "元/章");
    // Going back from the first site wraps round to the last, and going forward from there returns
    // to the first.
    Player::Tap("上一家");
    Player::Expect(sites.back().name);
    Player::Tap("下一家");
    Player::Expect(sites.front().name);
    // The path names the window because the side menu has a btn_emptyClose of its own.
    Player::Tap("Netlist(Clone)/btn_emptyClose");
    EXPECT_FALSE(Scene::Find("Netlist(Clone)"));
}

TEST(SiteWindow, CountsUsersInWholeTenThousands) {
    // The count is cut to whole ten-thousands: 1234567 gives 123 and 9999 gives 0. Large counts
    // keep the same unit, and text that is no number counts as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "用户：123万"}, {"9999", "用户：0万"}, {"100000000", "用户：10000万"}, {"很多", "用户：0万"}};
    for (const auto& [users, line] : cases) {
        BookNetSetting site;
        site.users = users;
        EXPECT_EQ(NetMessage::UsersLine(site), line);
    }
}

TEST(OldSpeedBar, OnlyTheChosenButtonIsGrey) {
    Setups::StartRole();
    const Node bar = Node::Instantiate(Ui::kTemplate, Scene::Find("Canvas/Panel"));
    const Ui& ui = *bar.Get<Ui>();
    for (const char* name : {"TwoTimes", "FoureTimes", "OneTimes"}) {
        // Taps the node inside this bar, not a name looked up across the scene.
        Player::Tap(bar.Require(name));
        for (const Button button : {ui.OneTimes, ui.TwoTimes, ui.FoureTimes}) {
            // Red alone tells the states apart: 179 on the tapped button, 255 on the other two.
            EXPECT_EQ(Image(button).GetColor().r, button.Name() == name ? 179 : 255) << name << button.Name();
        }
    }
}

}  // namespace
