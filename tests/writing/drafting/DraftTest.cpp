/*
 * Follows a draft from its cost in inspiration through outlining, writing and the night's rest,
 * then checks the signs that pop up over the desk. Setups moves the game clock by hours, while
 * Player::Wait lets animations run.
 */
#include <gtest/gtest.h>

#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rules/role/Role.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CloseCreat.h"
#include "writing/popups/WriteEff.h"

TEST(Draft, NeedsFiftyInspiration) {
    Setups::StartRole();
    TheCreating::S->ThemeName(10001);
    Role::SetLight(49);
    CloseCreat::Creat();
    Player::Until("需要50灵感！", 1);
    EXPECT_FALSE(TheCreating::Drafting);

    Role::SetLight(50);
    // Exactly 50 is enough, and all of it is spent.
    CloseCreat::CreatConfirm();
    EXPECT_EQ(Role::Light(), 0);
    Player::Until("“古代”与“校园”", 5);
}

TEST(Draft, TakesThreeHoursToOutlineAndEightToWrite) {
    Setups::StartDraft();
    TheCreating& draft = *TheCreating::S;
    draft.TheCreatNum[0] = 5;
    draft.TheEndNum[0] = 36;
    draft.TheNum();

    draft.Draft();
    // Three hours go into the outline, so the fourth is the first written hour, and PPS counts 1.
    Setups::PassHours(4);
    EXPECT_EQ(draft.PPS, 1);

    // Calling Draft during work pauses it, so the next hour adds nothing. The third call resumes.
    draft.Draft();
    Setups::PassHours(1);
    EXPECT_EQ(draft.PPS, 1);

    draft.Draft();
    // 1 hour written before the pause and 7 after it make the eight.
    Setups::PassHours(7);
    EXPECT_FALSE(TheCreating::Working);
    Player::Expect("打稿完成");
    Player::Expect("环境: 16");
}

TEST(Draft, ResumesByItselfAfterTheNight) {
    Setups::StartDraft();
    // One hour before bedtime, so the two hours passed below run into the night.
    Main::S->SetTime(Main::S->RoleSleepTime - 1);
    Player::Tap("btn_Draft");
    Setups::PassHours(2);
    EXPECT_FALSE(TheCreating::Working);
    Setups::PassHours(10);
    EXPECT_TRUE(TheCreating::Working);
}

TEST(Draft, IdeaWordsSettleAndFlyOffOnceTheOutlineIsDone) {
    Setups::StartDraft();
    Player::Tap("btn_Draft");
    Player::Wait(2);
    const Node idea = Scene::Find("idea0");
    ASSERT_TRUE(idea);
    Player::Tap(idea);
    EXPECT_TRUE(Text(idea.Find("txt")).Get().ends_with('!'));
    Player::WaitUntil([] { return !Scene::Find("idea0"); }, "the words to fly into the book", 15);
}

TEST(PopUps, ABulbWaitsForTheDeskAndNothingIsLeftLying) {
    Setups::StartRole();
    // Without a desk node the bulb has no parent yet. It must wait and attach once a new "Zzz"
    // exists.
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    Scene::Find("Zzz").Destroy();
    WriteEff::S->CreatLight();
    Player::Wait(2.5F);
    const Node desk = Node::Create("Zzz");
    Player::Wait(0.7F);
    EXPECT_EQ(desk.ChildCount(), 1);

    // A skill sign for each of the four skills and the plot hole's after them; an index past that shows nothing.
    for (int skill = -1; skill <= 5; ++skill) WriteEff::S->CreatZimu(skill);
    WriteEff::S->CreatKeng();
    // The bulb, four skill signs, the plot hole's sign by index 4 and another by CreatKeng make 7.
    // Indexes -1 and 5 add none.
    EXPECT_EQ(desk.ChildCount(), 1 + 4 + 1 + 1);
    Player::Wait(2);
    EXPECT_EQ(desk.ChildCount(), 0);
}
