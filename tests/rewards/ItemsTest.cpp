/*
 * Checks how items, money, treasures and theme cards enter, change and leave a role's holdings,
 * first through direct calls and later through the knapsack screens. Apart from the parsing case,
 * the tests use the RewardsTest fixture, which gives them a new role and the shared ItemManager as
 * `items`. The boolean passed to GetItem, LoseItem and FindItemCount picks the inventory: false
 * for the role's own, true for the one shared between roles. The screen cases find their way by
 * node names and displayed texts.
 */
#include <numeric>

#include "RewardsTest.h"
#include "rewards/knapsack/KnapsackContents.h"
#include "rewards/themes/FitSingleView.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"

using namespace Player;
using namespace SettingIdConstant;
using ItemsTest = RewardsTest;

namespace {

constexpr int smallRedPacket = 10011;
// A theme card and its theme have separate ids: inventory calls take 20016, while theme lookups
// and star calls take 10016.
constexpr int legendCard = 20016;
constexpr int legendTheme = 10016;

}  // namespace

TEST(AwardText, SkipsShortGroupsAndRefusesBadNumbers) {
    const auto awards = AwardData::Parse("1|10001|500$2|10007|20$3|5").value();
    ASSERT_EQ(awards.size(), 2U);
    EXPECT_EQ(awards[1].awardType, AwardType::Property);
    EXPECT_EQ(awards[1].awardCount, 20U);
    EXPECT_TRUE(AwardData::Parse("0").value().empty());
    // One unreadable number voids the whole result, the good first group included, whereas a group
    // with too few fields is merely dropped.
    EXPECT_FALSE(AwardData::Parse("1|10001|500$1|x|1"));
}

TEST_F(ItemsTest, ARefusedLossOfMoneyCostsNothing) {
    const std::int64_t before = Main::Money();
    items.GetItem(moneyId, 100, false);
    // The refusal relies on a role that starts without money: after a gain of 100, a loss of 101
    // is one too many and must not take the 100 either.
    EXPECT_FALSE(items.LoseItem(moneyId, 101, false));
    EXPECT_EQ(Main::Money(), before + 100);
    EXPECT_TRUE(items.LoseItem(moneyId, 100, false));
    EXPECT_EQ(Main::Money(), before);
}

TEST_F(ItemsTest, DuplicateTreasuresBecomeShardsOfTheAccount) {
    const TreasureSetting& treasure = *DataTable::FindTreasureSetting(30015);
    const int perCopy =
        EnumUtil::GetTreasureConvertedShardNumPer(static_cast<TreasureRarity>(CommonUtil::ToInt32(treasure.rarity)));
    // The first gain reports two entries, the treasure and the shards made from two surplus
    // copies. The next gain finds the treasure owned and reports shards alone, so 2 + 1 copies
    // make 3 * perCopy.
    EXPECT_EQ(items.GetPossiblyTreasureItem(30015, 3, false).size(), 2U);
    EXPECT_TRUE(RoleManager::Instance().FindExistedTreasureById(30015));
    EXPECT_EQ(items.GetPossiblyTreasureItem(30015, 1, false).size(), 1U);
    EXPECT_EQ(items.FindItemCount(CommonUtil::ToInt32(treasure.shardItemId), true), 3U * perCopy);
    EXPECT_EQ(items.FindItemCount(30015, false), 0U);
}

TEST_F(ItemsTest, OnlyAThemeCardAnswersForATheme) {
    items.GetItem(31005, 1, false);  // A shard, whose parameter is 30005.
    EXPECT_EQ(items.GetThemeData(30005), nullptr);
    EXPECT_EQ(items.GetFitStar(legendTheme, 0), 0);

    items.GetItem(legendCard, 1, false);
    items.GetThemeData(legendTheme)->set_starlevel(0, 7);
    // The second theme has no card and so no stars. The result agrees with the mean of 7 and 0,
    // which is 3.5, rounded to 4.
    EXPECT_EQ(items.GetFitStarByAllTheme(legendTheme, 0, {10017}), 4);
}

TEST_F(ItemsTest, AnUpgradeNeedsCopiesAndMoneyAndAddsItsStars) {
    const FitSetting& theme = *DataTable::FindFitSetting(legendTheme);
    const std::vector<int> copies = CommonUtil::SplitCfgOneDepth(theme.level);
    items.GetItem(legendCard, copies[0] + copies[1], false);
    // This refers to the stored record, not to a copy, so the level and the stars read below show
    // what each upgrade did.
    const RoleData::ItemData& card = *items.FindItemBySettingId(legendCard, false);
    const auto stars = [&] {
        return std::accumulate(card.themedata().starlevel().begin(), card.themedata().starlevel().end(), 0);
    };
    const int starsBefore = stars();
    const int cost = items.ThemeUpgradeConsume(card, theme);

    // One coin short of the price, the upgrade must leave the level at 1.
    Main::SetMoney(cost - 1);
    items.UpgradeTheme(theme, card, 7);
    EXPECT_EQ(card.themedata().curlevel(), 1);

    Main::SetMoney(cost + 1000000);
    items.UpgradeTheme(theme, card, 7);
    // The repeated call must do nothing: the level stays at 2, the stars have risen by 7 in total
    // rather than 14, and the price was paid once.
    items.UpgradeTheme(theme, card, 7);
    EXPECT_EQ(card.themedata().curlevel(), 2);
    EXPECT_EQ(stars(), starsBefore + 7);
    EXPECT_EQ(Main::Money(), 1000000);
}

// A count or a star read from a save may sit at the end of its range: so many copies reach every level, and an
// upgrade's star more stays at the top.
TEST_F(ItemsTest, CopiesAndStarsAtTheEndOfTheirRangeStayThere) {
    const FitSetting& theme = *DataTable::FindFitSetting(legendTheme);
    const auto levels = static_cast<int>(CommonUtil::SplitCfgOneDepth(theme.level).size());
    items.GetItem(legendCard, 1, false);
    RoleData::ItemData& card = *items.FindItemBySettingId(legendCard, false);
    // Both counts would turn negative if they were narrowed to a signed 64-bit number, and the
    // card would then seem to reach no level.
    for (const std::uint64_t count : {std::uint64_t{1} << 63, std::numeric_limits<std::uint64_t>::max()}) {
        card.set_count(count);
        EXPECT_EQ(items.FindThemeCanReachLevel(card, theme), levels) << count;
    }
    // Every type is put at the top, so whichever of them receives stars from the upgrade would
    // overflow if the sum were not held.
    for (int type = 0; type < card.themedata().starlevel_size(); ++type) {
        card.mutable_themedata()->set_starlevel(type, std::numeric_limits<int>::max());
    }
    Main::SetMoney(1'000'000'000);
    const int level = card.themedata().curlevel();
    items.UpgradeTheme(theme, card, 7);
    EXPECT_EQ(card.themedata().curlevel(), level + 1);
    EXPECT_THAT(card.themedata().starlevel(), testing::Each(std::numeric_limits<int>::max()));
}

TEST_F(ItemsTest, FitStarsFillNineStarsThenNineMoonsThenSuns) {
    struct Case {
        int stars;
        std::array<int, 3> tiers;  // After one more from an upgrade.
    };
    const Node parent = PanelMgr::Instance().GetPanelParent(PanelParentType::None);
    // Each grid holds nine before the next one fills. From 12, which is 9 stars and 3 moons, one
    // more gives 9 and 4; from 18 the added one is the first sun.
    for (const Case& c : {Case{5, {6, 0, 0}}, Case{12, {9, 4, 0}}, Case{18, {9, 9, 1}}, Case{20, {9, 9, 3}}}) {
        SCOPED_TRACE(c.stars);
        auto* row = PanelMgr::Instance().OpenSingle<FitSingleView>(parent, "科幻", c.stars);
        row->Upgrade(true, 1);
        EXPECT_EQ((std::array{row->node.Require("trans_grid").ChildCount(),
                              row->node.Require("trans_higherGrid").ChildCount(),
                              row->node.Require("trans_highestGrid").ChildCount()}),
                  c.tiers);
        row->Closed();
    }
}

TEST_F(ItemsTest, HeldThemesComeFirstAndRarestFirst) {
    items.GetItem(legendCard, 1, false);
    const std::vector<RoleData::ItemData> cards = KnapsackContents::Themes();
    // Themes without a card are listed too, with a count of 0, so the size equals that of the
    // theme table.
    EXPECT_EQ(cards.size(), DataTable::FitList().size());
    EXPECT_EQ(cards.front().settingid(), legendCard);
    EXPECT_TRUE(std::ranges::is_partitioned(cards, [](const auto& card) { return card.count() > 0; }));
}

TEST_F(ItemsTest, TheLastRedPacketPaysAndLeavesTheKnapsack) {
    items.GetItem(smallRedPacket, 1, false);
    const std::int64_t before = Main::Money();
    Tap("btn_Knapsack");
    Tap("btn_commonTag");
    Tap("小红包");
    Tap("btn_use");
    Expect("恭喜获得");
    ExpectAbsent("小红包");
    EXPECT_THAT(Main::Money() - before, testing::AllOf(testing::Ge(5), testing::Le(30)));
}

TEST_F(ItemsTest, AnEnergySupplyIsKeptWhileEnergyIsFull) {
    items.GetItem(item_cola, 3, false);
    items.GetItem(item_cola, 2, true);
    Role::SetEnegy(1);
    Tap("btn_Knapsack");
    Tap("btn_publicCommonTag");
    Tap("快乐水");
    // The screen adds up both inventories, 3 of the role's own and 2 shared.
    Expect("拥有数量：5");
    Tap("btn_use");
    TapAt({0, -450});
    Tap("btn_use");
    Expect("体力已满！");
    Expect("拥有数量：4");
    // The one supply that was used came from the shared inventory, 2 down to 1. The refused second
    // use took nothing from either.
    EXPECT_EQ(items.FindItemCount(item_cola, true), 1U);
}

TEST_F(ItemsTest, APackGivesTheOneChosenReward) {
    items.GetItem(item_selfChooseThemePack, 1, false);
    items.UseItem(item_selfChooseThemePack, false);
    Wait(0.5F);
    Tap("btn_confirm");
    Expect("请选择一个奖励！");
    Wait(3);

    const std::vector<Node> cells = Scene::Find("trans_grid_singles").Children();
    Tap(cells.at(6).Require("btn_choose"));
    // Choosing a second cell replaces the first choice, so the confirmed pack pays the two cards
    // of cell 5 and nothing for cell 6.
    Tap(cells.at(5).Require("btn_choose"));
    Tap("btn_confirm");
    EXPECT_EQ(items.FindItemCount(legendCard, false), 2U);
    EXPECT_EQ(items.FindItemCount(legendCard + 1, false), 0U);
    EXPECT_EQ(items.FindItemCount(item_selfChooseThemePack, false), 0U);
}
