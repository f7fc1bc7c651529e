/*
 * Draws award and cost cells on the panel canvas and checks the scale of their icons and that the
 * scaled icon still fits its cell. Both tests reuse one grid, emptying it before the next cell,
 * and go through ExpectIconAt, which names the failing case.
 */
#include "RewardsTest.h"
#include "rewards/awards/RequiredItemView.h"
#include "rewards/awards/SingleAwardView.h"
#include "shell/panels/PanelMgr.h"

using namespace SettingIdConstant;
using AwardCells = RewardsTest;

namespace {

constexpr int basementDeed = 10041;
constexpr int maskShard = 31001;

// The icon of a cell at its drawn scale, which must stay inside the cell.
void ExpectIconAt(Node cell, float scale, const std::string& what) {
    const Node icon = cell.Require("img_icon");
    EXPECT_FLOAT_EQ(icon.Scale(), scale) << what;
    EXPECT_LE(icon.Size().x * icon.Scale(), cell.Size().x) << what;
    EXPECT_LE(icon.Size().y * icon.Scale(), cell.Size().y) << what;
}

}  // namespace

TEST_F(AwardCells, ActivityPicturesAndFansAreDrawnLarger) {
    AwardData street(AwardType::Property, Property_LightId, 20);
    // This award has the same type, id and count as the inspiration case below, so the icon name
    // alone accounts for its scale of 1.2 instead of 1.
    street.iconName = "street";
    struct Case {
        AwardData award;
        float scale;
        const char* what;
    };
    // Each cell comes from the pool after the one before, so a scale left behind would show.
    const Case cases[] = {
        {street, 1.2F, "an activity's picture"},
        {{AwardType::Item, moneyId, 500}, 1, "money"},
        {{AwardType::Property, Property_FansId, 30}, 1.2F, "fans"},
        {{AwardType::Property, Property_LightId, 20}, 1, "inspiration"},
    };
    const Node grid = Node::Create("grid", PanelMgr::Instance().GetCanvas());
    for (const Case& c : cases) {
        AwardData::ClearAwardView(grid);
        AwardData::ShowAwardView({c.award}, grid);
        ASSERT_EQ(grid.ChildCount(), 1) << c.what;
        ExpectIconAt(grid.Children()[0], c.scale, c.what);
    }
}

TEST_F(AwardCells, AHouseDeedIsTheLargestCost) {
    const Node grid = Node::Create("grid", PanelMgr::Instance().GetCanvas());
    // The deed stands between two items drawn at 1.5, so a 2.3 left on a reused cell would show on
    // the last one.
    for (const auto& [item, scale] :
         {std::pair{maskShard, 1.5F}, std::pair{basementDeed, 2.3F}, std::pair{item_goldFinger, 1.5F}}) {
        PanelMgr::Instance().CloseAllSingle(grid);
        auto* cell = PanelMgr::Instance().OpenSingle<RequiredItemView>(grid, item, 20, 5);
        ExpectIconAt(cell->node, scale, "item " + std::to_string(item));
    }
}
