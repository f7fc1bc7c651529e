/*
 * Exercises the node tree through sample dialogs and bare nodes: lookup, component callbacks,
 * scene loading, geometry, sibling order, copying and tossed motion. The tests change nodes
 * through handles and read the result back, stepping frames where a change takes effect only
 * later. Destroyed nodes test false at once, while their memory lasts until the next step.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/motion/TossedBody.h"
#include "playtest/Player.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by every Recorder and not cleared between tests, so another test that uses it must clear
// it first.
std::vector<std::string> heard;

class Recorder : public Component {
    void Awake() override { heard.push_back("awake"); }
    void OnEnable() override { heard.push_back("enable"); }
    void Start() override { heard.push_back("start"); }
    void Update() override { heard.push_back("update"); }
    void LateUpdate() override { heard.push_back("late"); }
    void OnDisable() override { heard.push_back("disable"); }
    void OnDestroy() override { heard.push_back("destroy"); }
};

TEST(Scene, OnlyNamedItemsAreNodes) {
    const Node dialog = Node::Instantiate("Kit/Samples/Tasks");
    EXPECT_EQ(dialog.Name(), "Tasks(Clone)");
    EXPECT_EQ(dialog.ChildCount(), 2);
    EXPECT_EQ(dialog.Require("last").Path(), "Tasks(Clone)/trans_content/scroll/content/last");
    EXPECT_EQ(dialog.Find("trans_content/tab_daily").ChildCount(), 0);

    EXPECT_TRUE(Scene::Find("scroll/content/last"));
    // Each part of a path must be the direct parent of the next: "scroll" lies between these two,
    // so this finds nothing.
    EXPECT_FALSE(Scene::Find("trans_content/content/last"));
    dialog.Require("scroll").SetActive(false);
    EXPECT_FALSE(Scene::Find("last"));
    EXPECT_TRUE(dialog.Require("last").IsActive());
    EXPECT_FALSE(dialog.Require("last").IsActiveInScene());
}

TEST(Scene, WhatIsMissingIsADefectAndTheGameGoesOn) {
    const Node dialog = Node::Instantiate("Kit/Samples/Controls");
    EXPECT_FALSE(Node::Instantiate("No/Such"));
    Text(dialog.Require("nobody")).Set("ignored");
    Image(dialog.Require("cell")).SetSprite("No/picture");
    Button(dialog.Require("bar")).Click();
    // Exactly four defects, in the order of the calls; setting text on the empty handle adds none
    // of its own.
    EXPECT_THAT(Log::TakeDefects(), ElementsAre(HasSubstr("No/Such"), HasSubstr("nobody"), HasSubstr("No/picture"),
                                                HasSubstr("not a button")));
}

TEST(Scene, ComponentsStepInOrder) {
    const Node parent = Node::Create("parent");
    const Ref<Recorder> recorder = Node::Create("child", parent).Add<Recorder>();
    Player::Step();
    parent.SetActive(false);
    Player::Step();
    parent.SetActive(true);
    parent.Destroy();
    // The step while inactive adds nothing, and enabling again repeats neither "awake" nor
    // "start". The last two entries come from Destroy itself, before another step.
    EXPECT_THAT(heard,
                ElementsAre("awake", "enable", "start", "update", "late", "disable", "enable", "disable", "destroy"));

    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder->node.Name(), "child");
    Player::Step();
    EXPECT_THROW(recorder->node.Name(), std::logic_error);
}

TEST(Scene, LoadingKeepsOnlyWhatAsksToBeKept) {
    const Node kept = Node::Create("kept");
    kept.KeepAcrossScenes();
    const Node dialog = Node::Instantiate("Kit/Samples/Tasks");
    const Node row = dialog.Require("last");
    row.SetParent(kept);
    // Taken before the load, so that it stands for the old scene's lifetime.
    const Lifetime scene = Scene::Life();

    Scene::Load("WidgetKit");
    // Loading waits for the next step; until then the old scene's nodes are still alive.
    EXPECT_TRUE(dialog);
    Player::Step();
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(scene.Alive());
    EXPECT_TRUE(row);
    Player::Expect("搬上银幕");
}

TEST(Scene, PositionsAreLocalAndPointUp) {
    const Node frame = Node::Instantiate("Kit/Samples/Tasks").Require("trans_content");
    frame.SetPosition({10, 100});
    EXPECT_EQ(frame.WorldRect().Centre(), (Vec2{10, 100}));

    // Inside unnamed items, and under a scaled parent.
    const Node tab = frame.Require("scroll");
    tab.SetPosition({20, -30});
    frame.SetScale(2);
    // The parent's scale applies to the offset: 10 + 2 * 20 = 50 and 100 - 2 * 30 = 40. Setting a
    // world position inverts this: (0 - 100) / 2 = -50.
    EXPECT_EQ(tab.WorldPosition(), (Vec2{50, 40}));
    tab.SetWorldPosition({10, 0});
    EXPECT_EQ(tab.Position(), (Vec2{0, -50}));

    // With the pivot on the top edge, a change of height moves only the bottom.
    tab.SetPivot({0.5F, 1});
    const float top = tab.WorldRect().top;
    tab.SetHeight(10);
    EXPECT_EQ(tab.WorldRect().top, top);
}

TEST(Scene, AStretchedNodeFillsEachNewParent) {
    const Node small = Node::Create("small");
    small.SetSize({100, 80});
    const Node row = Node::Instantiate("Kit/Samples/TaskRow");
    row.Stretch(10, 0, 0, 20);
    EXPECT_EQ(row.Size(), (Vec2{520, 950}));
    row.SetParent(small);
    // The margins are kept and applied to the new parent: 100 - 20 = 80 wide and 80 - 10 = 70
    // high.
    EXPECT_EQ(row.Size(), (Vec2{80, 70}));
}

TEST(Scene, SiblingOrderMovesRows) {
    const Node list = Node::Instantiate("Kit/Samples/Tasks").Require("content");
    const Node added = Node::Instantiate("Kit/Samples/TaskRow", list);
    added.SetSiblingIndex(0);
    // Positions follow the new order only once the layout is settled. Y points up, so an earlier
    // row has the greater y.
    list.SettleLayout();
    EXPECT_GT(added.Position().y, list.Find("last").Position().y);
    added.MoveToFront();
    list.SettleLayout();
    EXPECT_LT(added.Position().y, list.Find("last").Position().y);
}

TEST(Scene, ACopyHasTheLiveStateAndALifeOfItsOwn) {
    const Node dialog = Node::Instantiate("Kit/Samples/Controls");
    const Node frame = dialog.Require("trans_content");
    Text(frame.Require("btn_ok")).Set("改过的字");
    frame.Require("switch").Destroy();
    frame.Require("bar").SetActive(false);
    Node::Create("added", frame);

    // Copied in the same frame as the changes: the destroyed switch must already be left out,
    // though no step has passed.
    const Node copy = frame.Copy();
    dialog.Destroy();
    Player::Step();
    EXPECT_EQ(copy.Name(), "trans_content(Clone)");
    EXPECT_FALSE(copy.Find("switch"));
    EXPECT_FALSE(copy.Find("bar").IsActive());
    EXPECT_TRUE(copy.Find("added"));
    Player::Tap("改过的字");
}

TEST(Scene, ATossedBodyRisesAndFalls) {
    const Node ball = Node::Create("ball");
    ball.Add<engine::TossedBody>()->AddImpulse({1, 4.905F});
    Player::Wait(0.5F);
    // The figures fit a gravity of 9.81 and 60 position units to one of the body's: after half a
    // second the height is 4.905 * 0.5 / 2 = 1.226, times 60 = 73.6.
    EXPECT_NEAR(ball.Position().y, 73.6, 0.5);
    Player::Wait(0.5F);
    EXPECT_NEAR(ball.Position().x, 60, 0.5);
    EXPECT_NEAR(ball.Position().y, 0, 0.5);
}

}  // namespace
