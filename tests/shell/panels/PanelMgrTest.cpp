/*
 * Tests the panel manager's bookkeeping: who holds back game time, when a dialog is reused and
 * which pool it goes back to. Dialogs are opened in the fixture's layer and then closed, destroyed
 * or returned by different routes, after which the block count, the layer's children and the pool
 * sizes must agree. Single-instance dialogs are remembered by the manager, so that memory has to
 * follow each of these routes as well.
 */
#include "shell/ShellTest.h"
#include "shell/audio/AuditionManage.h"
#include "shell/dialogs/CommonHintPanel.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/dialogs/SingleConsumeView.h"
#include "shell/events/EventCenter.h"
#include "shell/pools/ObjectPoolManager.h"

namespace {

class Panels : public ShellTest {
protected:
    CommonHintPanel* Ask() { return panels.OpenPanel<CommonHintPanel>(layer, HintData{}); }
    LoadingPanel* Single() { return panels.OpenPanel<LoadingPanel>(PanelParentType::None); }
};

TEST_F(Panels, EachDialogReleasesItsOwnTimeBlockHoweverItGoes) {
    CommonHintPanel* closedTwice = Ask();
    CommonHintPanel* destroyed = Ask();
    CommonHintPanel* returnedDirectly = Ask();
    // Blocking again must not count a dialog twice, and the decrease below must not take a block
    // that a dialog owns. With three dialogs open the count stays at 3.
    closedTwice->BlockTimeFlow();
    panels.DecreaseBlockTimeFlowCount();
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 3);

    closedTwice->Close();
    // The dialog has already been closed, so this further call must not release another dialog's
    // block.
    closedTwice->Closed();
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 2);
    destroyed->node.Destroy();
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 1);
    // Goes around the dialog's own closing and straight to the pool, which still has to free the
    // block.
    ObjectPoolManager::Instance().DisappearObjectToPool(returnedDirectly->ObjectType, returnedDirectly->node, false);
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 0);

    CommonHintPanel* forgiven = Ask();
    panels.ClearAllPanelBlock();
    // This block has no dialog behind it. The forgiven dialog lost its own in the clearing, so
    // closing it must leave the count at 1.
    panels.AddBlockTimeFlowCount();
    forgiven->Close();
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 1);
}

TEST_F(Panels, AReusedDialogKeepsNothingOfItsLastUse) {
    CommonHintPanel* first = Ask();
    const Lifetime firstUse = first->WhileOpen();
    const Button ok = first->node.Require("btn_ok");
    // Bound to an endless lifetime, so this listener can disappear only if the closing or the
    // reuse removes it.
    ok.OnClick(Lifetime::Forever(), [] { ADD_FAILURE(); });
    // Two frames leave the opening effect unfinished. Closing has to put the scale back to 1, or
    // the next use would start from a size in between.
    Run(0.04F);
    first->Close();
    EXPECT_EQ(first->trans_content.Scale(), 1);

    ASSERT_EQ(Ask(), first);
    EXPECT_FALSE(firstUse.Alive());
    // Opening has already bound this button, so the extra listener is ignored and the click just
    // closes the dialog with its usual sound.
    first->AddBtnListener(ok, [] { ADD_FAILURE() << "a bound button keeps its first listener"; });
    ok.Click();
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(AuditionManage::Instance().audioSource_this.Clip(), "Audition/effect/hit");
}

TEST_F(Panels, ASingleInstanceDialogOpensAgainAfterEveryWayOfGoing) {
    LoadingPanel* first = Single();
    EXPECT_EQ(Single(), first);
    EXPECT_EQ(layer.ChildCount(), 1);

    EventCenter::Call<EventDef::ClearPanelMgrDic>();
    EXPECT_EQ(layer.ChildCount(), 0);
    EXPECT_TRUE(Single()->IsOpen());

    // The dialog is destroyed along with the old canvas. The manager must not return it again but
    // open a new one in the new layer.
    ReplaceLayers();
    Run(0.02F);
    EXPECT_EQ(Single()->node.Parent(), layer);

    Single()->Close();
    // Opens the same class from another pool and closes it. This must not confuse what the manager
    // remembers about the single instance.
    panels.OpenPanelByType<LoadingPanel>(ObjectPoolSingle::TestPanel, layer)->Close();
    EXPECT_TRUE(Single()->IsOpen());
}

namespace hasty {

// Borrows the overlay's template by sharing its name.
struct LoadingPanel : PanelBase {
    // Closes the dialog from within its own opening, while the hook below asks for a time block.
    // None may remain when the opening is over.
    void Init(bool leave) {
        if (leave) Close();
    }
    void OnOpenIng() override { BlockTimeFlow(); }
};

}  // namespace hasty

TEST_F(Panels, ADialogThatClosesWhileOpeningLeavesNoTrace) {
    EXPECT_FALSE(panels.OpenPanel<hasty::LoadingPanel>(layer, true)->IsOpen());
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 0);
    // Opening the same type again shows that the early close left it usable.
    EXPECT_TRUE(panels.OpenPanel<hasty::LoadingPanel>(layer, false)->IsOpen());
}

TEST_F(Panels, NothingOpensWithoutItsLayer) {
    const Log::Capture log;
    // The fixture builds the top canvas without this layer, so the result is null and the log
    // names the path that was looked for.
    EXPECT_EQ(panels.OpenPanel<LoadingPanel>(PanelParentType::GMPanel), nullptr);
    EXPECT_TRUE(log.Contains("当前场景找不到该父物体TopCanvas/GMPanel"));
}

TEST_F(Panels, ListItemsCloseIntoThePoolTheyCameFrom) {
    constexpr ObjectPoolSingle kind = ObjectPoolSingle::SingleConsume;
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    // A plain node without a dialog, which closing all items must leave in place.
    Node::Create("header", layer);
    panels.OpenSingle<SingleConsumeView>(kind, layer);
    panels.OpenSingle<SingleConsumeView>(kind, layer);
    // Taken as a temporary object, so it has to return to the temporary pool while the other two
    // go to the lasting one.
    pools.GetObjcectFromPool(kind, "UIPanel/SingleConsumeView", true, layer);

    panels.CloseAllSingle(layer);
    EXPECT_EQ(layer.ChildCount(), 1);
    EXPECT_EQ(pools.Count(kind, false), 2);
    EXPECT_EQ(pools.Count(kind, true), 1);
}

TEST_F(Panels, RatingsTurnIntoMoonsAndSuns) {
    const std::map<std::string, char> marks{{"FitStar", '*'}, {"FitMoon", ')'}, {"FitSun", 'O'}};
    // In rows of five, each point above 5 turns a star into a moon and each point above 10 a moon
    // into a sun. So 7 is two moons and three stars, and 12 is two suns and three moons. Above 15
    // the row grows: 16 gives six suns.
    const std::pair<int, const char*> cases[] = {{0, ""}, {5, "*****"}, {7, "))***"}, {12, "OO)))"}, {16, "OOOOOO"}};
    for (const auto& [rating, expected] : cases) {
        panels.CreateStars(rating, layer, 5);
        std::string shown;
        for (const Node icon : layer.Children()) shown += marks.at(icon.Name());
        EXPECT_EQ(shown, expected);
        panels.ClearStars(layer);
    }
    // Five stars were the most in use at once. The later rows took theirs from the pool, so no
    // more than five exist.
    EXPECT_EQ(ObjectPoolManager::Instance().Count(ObjectPoolSingle::FitStar, true), 5);
}

}  // namespace
