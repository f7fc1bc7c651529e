/*
 * Checks how the object pool hands out, takes back and trims objects. Each kind has a lasting and
 * a temporary store, and an object is reused only for the template it was made from. Trimming
 * happens while frames run, so the tests step time and then count what is left.
 */
#include "shell/pools/ObjectPoolManager.h"

#include "engine/core/WallClock.h"
#include "flow/info/WriterRangeCommonSingleView.h"
#include "flow/info/WriterRangeTopSingleView.h"
#include "shell/ShellTest.h"

namespace {

class Pools : public ShellTest {
protected:
    static constexpr ObjectPoolSingle kind = ObjectPoolSingle::FitStar;

    Node Take(bool isTemp = false, const std::string& path = "Main/FitStar") {
        return pools.GetObjcectFromPool(kind, path, isTemp, layer);
    }

    ObjectPoolManager& pools = ObjectPoolManager::Instance();
};

TEST_F(Pools, AnObjectComesBackOnceAndAsGoodAsNew) {
    const Node star = Take();
    star.SetAlpha(0.2F);
    // Halfway through when the star goes back. A surviving tween would go on scaling it during the
    // run after its reuse.
    Tween::Scale(star, 3, 1);
    Run(0.5F);
    pools.DisappearObjectToPool(kind, star, false);
    // The second return must be ignored. If the star were stored twice, both takes below would
    // give the same object.
    pools.DisappearObjectToPool(kind, star, false);
    EXPECT_FALSE(star.IsActiveInScene());

    EXPECT_EQ(Take(), star);
    EXPECT_NE(Take(), star);
    Run(1);
    EXPECT_TRUE(star.IsActiveInScene());
    EXPECT_EQ(star.Scale(), 1);
    EXPECT_EQ(star.Alpha(), 1);
}

TEST_F(Pools, NeverHandOutAnotherTemplateOrADestroyedObject) {
    const Node star = Take();
    pools.DisappearObjectToPool(kind, star, false);
    // The kind matches but the template differs, so the stored star must not be handed out.
    EXPECT_NE(Take(false, "Main/FitMoon"), star);
    // Destroyed while it lies in the pool; the next take has to pass over it and create a new one.
    star.Destroy();
    EXPECT_TRUE(Take());

    const Log::Capture log;
    EXPECT_FALSE(Take(false, "Main/Nothing"));
    EXPECT_TRUE(log.Contains("找不到名字为Main/Nothing的物体"));
    Log::TakeDefects();
}

TEST_F(Pools, TrimTheSurplusAndStaleTemporariesOneARun) {
    std::vector<Node> stars;
    for (int i = 0; i < 104; ++i) stars.push_back(Take());
    // Returns 102 lasting objects, numbers 0 to 101, and two temporary ones.
    for (int i = 0; i < 104; ++i) pools.DisappearObjectToPool(kind, stars[i], i >= 102);

    // One trimming run has passed by now and removed a single object, the one returned first.
    Run(1.3F);
    EXPECT_FALSE(stars[0]);
    EXPECT_TRUE(stars[1]);
    Run(5);
    // The surplus over 100 is gone, 102 - 100 = 2 objects, and the temporary ones are not old
    // enough to go.
    EXPECT_EQ(pools.Count(kind, false), 100);
    EXPECT_EQ(pools.Count(kind, true), 2);

    // Age is measured by the wall clock, so it is moved directly. The frames after it allow one
    // run, which removes one of the two.
    engine::WallClock::Advance(60);
    Run(1.2F);
    EXPECT_EQ(pools.Count(kind, true), 1);
}

TEST_F(Pools, TheTwoLooksOfARankingRowHaveAPoolEach) {
    const RoleRank row{"墨白", 88'000};
    const auto open = [&] {
        panels.OpenSingle<WriterRangeTopSingleView>(ObjectPoolSingle::WriterRangeTopSingleView, layer, row, 1, true);
        panels.OpenSingle<WriterRangeCommonSingleView>(ObjectPoolSingle::WriterRangeCommonSingleView, layer, row, 4,
                                                       false);
        return layer.Children();
    };
    const std::vector<Node> first = open();
    panels.CloseAllSingle(layer);
    EXPECT_EQ(pools.Count(ObjectPoolSingle::WriterRangeTopSingleView, false), 1);
    EXPECT_EQ(pools.Count(ObjectPoolSingle::WriterRangeCommonSingleView, false), 1);

    const std::vector<Node> again = open();
    // Equal nodes in the same order prove that both rows were reused, each from its own pool.
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again[0].Get<WriterRangeCommonSingleView>() || again[1].Get<WriterRangeTopSingleView>());
}

}  // namespace
