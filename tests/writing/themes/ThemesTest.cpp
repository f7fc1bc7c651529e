/*
 * Covers the theme cards from their rules to the windows that use them. The ThemeCard tests call
 * the rules directly at the edges of their ranges. SubThemes and SubThemeDue open the window that
 * adds a further theme to a running book, and Upgrades works the window that spends copies and
 * money to raise a card's level. The window tests start a serial on the campus theme first, then
 * compare what is shown with the saved records, and in places the book's FitScoer with a fresh
 * Fitness::FitOf.
 */
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/items/ItemRow.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/serial/Fitness.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/strategy/CCC.h"
#include "writing/themes/SubThemeChosenPanel.h"
#include "writing/themes/ThemeCard.h"
#include "writing/themes/ThemeItemView.h"
#include "writing/themes/ThemeUpgradePanel.h"

namespace {

// A theme id is a row of the fit table and a card id a row of the item table; the card's param
// names its theme.
constexpr int campusTheme = 10001;
constexpr int campusCard = 20001;
constexpr int ghostTheme = 10009;
constexpr int ghostCard = 20009;

TEST(ThemeCard, RollsDecideHowManyTypesGainAStar) {
    // Each range is checked at both ends: rolls 1 to 14 raise seven types, 15 to 54 six, and 55 to
    // 100 five.
    const std::pair<int, int> normal[] = {{1, 7}, {14, 7}, {15, 6}, {54, 6}, {55, 5}, {100, 5}};
    for (const auto& [roll, types] : normal) EXPECT_EQ(ThemeCard::TypesForRoll(roll), types) << roll;
    const std::pair<int, int> super[] = {{1, 8}, {34, 8}, {35, 7}, {100, 7}};
    for (const auto& [roll, types] : super) EXPECT_EQ(ThemeCard::TypesForSuperRoll(roll), types) << roll;
}

TEST(ThemeCard, TheSuperUpgradeWantsAVideoByRarityAndLevel) {
    struct Case {
        ThemeRarity rarity;
        int level;
        bool needsAd;
    };
    // The video is asked for from level 5 for Common, 3 for Rare and 1 for Legend, and without a
    // rarity even at level 0.
    const Case cases[] = {
        {ThemeRarity::Common, 4, false}, {ThemeRarity::Common, 5, true},  {ThemeRarity::Rare, 2, false},
        {ThemeRarity::Rare, 3, true},    {ThemeRarity::Legend, 0, false}, {ThemeRarity::Legend, 1, true},
        {ThemeRarity::None, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThemeCard::SuperNeedsAd(c.rarity, c.level), c.needsAd) << int(c.rarity) << " at " << c.level;
}

TEST(ThemeCard, RefusalsComeInOrderAndExactMoneyIsEnough) {
    const ThemeCard::UpgradeState ready{.level = 2, .topLevel = 5, .reachableLevel = 3, .money = 300, .cost = 300};
    EXPECT_EQ(ThemeCard::Refusal(ready), std::nullopt);
    struct Case {
        ThemeCard::UpgradeState state;
        const char* refusal;
    };
    // All but the last case break a later rule as well, such as a card at its top level that is
    // still animating, so the order of the checks decides which text comes out.
    const Case cases[] = {
        {{.animating = true, .level = 5, .topLevel = 5}, "题材正在升级中，请稍后再试！"},
        {{.level = 5, .topLevel = 5, .reachableLevel = 5}, "当前已达最大等级"},
        {{.level = 3, .topLevel = 5, .reachableLevel = 3, .money = 0, .cost = 300}, "题材不够"},
        {{.level = 2, .topLevel = 5, .reachableLevel = 3, .money = 299, .cost = 300}, "钱不够"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThemeCard::Refusal(c.state), c.refusal);
}

TEST(ThemeCard, TheTipCountsThemesAndLongNamesMoveToTheSecondLine) {
    EXPECT_EQ(ThemeCard::ChoiceTip(0), "选择第二主题");
    EXPECT_EQ(ThemeCard::ChoiceTip(1), "选择第三主题");
    const std::string five = "五个汉字呀";  // 15 bytes
    // Two names of 15 bytes just fill the 30; the third would make 45, so it moves down and takes
    // the short name with it. A first name of 45 bytes still stays on the first line.
    EXPECT_EQ(ThemeCard::NameLines({five, five, five, "短"}, 30), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(ThemeCard::NameLines({five + five + five, "短"}, 30), (std::vector<bool>{false, true}));
}

class SubThemes : public ::testing::Test {
protected:
    void SetUp() override { Setups::StartSerial({.theme = campusTheme}); }

    static RoleData::BookData& Books() { return RoleDataModel::Instance().GetBookData(); }
    static std::vector<int> Added() { return {Books().subthemeidlist().begin(), Books().subthemeidlist().end()}; }

    // Every card the role holds is already in the book.
    static void UseUpEveryCard() {
        for (const RoleData::ItemData& stack : ItemManager::Instance().Inventory(false)->itemdatalist()) {
            const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
            if (!item || ItemRow::Kind(*item) != ItemType::Theme) continue;
            const int theme = CommonUtil::ToInt32(item->param);
            // The book's own theme is not a sub-theme, so it is left out of the list.
            if (theme != campusTheme) Books().add_subthemeidlist(theme);
        }
    }
};

TEST_F(SubThemes, WithNoCardLeftConfirmStoresNothing) {
    UseUpEveryCard();
    const std::vector<int> before = Added();
    // Confirm must not fall back on this stale choice when no card is on offer.
    Bookmanerge::S->curChoosedTheme = DataTable::FindFitSetting(campusTheme);  // left over from an earlier choice
    PanelMgr::Instance().OpenPanel<SubThemeChosenPanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Player::Tap("btn_confirm");
    Player::Expect("通过行动或玩游戏解锁更多主题");
    EXPECT_EQ(Added(), before);
    EXPECT_TRUE(Player::CanTap("btn_confirm"));
}

TEST_F(SubThemes, ConfirmAddsTheFirstCardAndRecomputesTheFit) {
    UseUpEveryCard();
    // The list is filled again without the ghost theme, so its card, given below, is the only one
    // left to choose, whether or not the role already held it.
    Books().clear_subthemeidlist();
    for (const RoleData::ItemData& stack : ItemManager::Instance().Inventory(false)->itemdatalist()) {
        const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
        const int theme = item ? CommonUtil::ToInt32(item->param) : 0;
        if (item && ItemRow::Kind(*item) == ItemType::Theme && theme != campusTheme && theme != ghostTheme)
            Books().add_subthemeidlist(theme);
    }
    ItemManager::Instance().GetItem(ghostCard, 1, false);
    std::vector<int> expected = Added();
    expected.push_back(ghostTheme);

    PanelMgr::Instance().OpenPanel<SubThemeChosenPanel>(PanelParentType::None);
    Player::Wait(0.5F);
    // The tip is drawn before the choice, so it counts one theme fewer than expected holds.
    Player::Expect(ThemeCard::ChoiceTip(static_cast<int>(expected.size()) - 1));
    Player::Tap("btn_confirm");
    EXPECT_EQ(Added(), expected);
    EXPECT_DOUBLE_EQ(TheUpdatingBook::Running()->FitScoer, Fitness::FitOf(*TheUpdatingBook::Running()));
    EXPECT_FALSE(Player::CanTap("btn_confirm"));
}

TEST(SubThemeDue, TheNextChapterWaitsForTheThemeAndGoesOnAfterIt) {
    TheUpdateingBookItem& book = Setups::StartSerial({.theme = campusTheme, .siteLevel = 2});
    ItemManager::Instance().GetItem(ghostCard, 1, false);
    book.Chapter = 15;
    // With no strategy either, both windows are due; the theme has to come first, and closing it
    // without a choice has to bring it back at the next update.
    TheUpdatingBook::S->TypeList.clear();
    TheUpdatingBook::S->Button_UpDate();
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Player::Expect("选择第二主题");
    Player::Tap("btn_close");
    EXPECT_EQ(RoleDataModel::Instance().GetBookData().subthemeidlist_size(), 0);

    TheUpdatingBook::S->Button_UpDate();
    Player::Wait(0.5F);
    Player::Tap("btn_confirm");
    EXPECT_EQ(RoleDataModel::Instance().GetBookData().subthemeidlist_size(), 1);
    EXPECT_TRUE(CCC::S);  // On to the strategy window.
}

class Upgrades : public ::testing::Test {
protected:
    static std::string ShownLevel() {
        return Text(Scene::Find("Canvas/Panel/ThemeUpgradePanel").Search("txt_lv")).Get();
    }

    void SetUp() override {
        Setups::StartSerial({.theme = campusTheme});
        ItemManager::Instance().GetItem(campusCard, 20, false);
    }

    static RoleData::ItemData& Card() { return *ItemManager::Instance().FindItemBySettingId(campusCard, false); }
    static const FitSetting& Campus() { return *DataTable::FindFitSetting(campusTheme); }
    static ThemeUpgradePanel* Open() {
        auto* panel = PanelMgr::Instance().OpenPanel<ThemeUpgradePanel>(PanelParentType::None, Campus(), Card());
        Player::Wait(0.5F);
        return panel;
    }
    static std::string Advice(int stars) {
        const int bonus = HouseManage::S->GetExtraFitStar(Campus());
        return "当前等级推荐网站：" +
               DataTable::FindNetNameByLevel(DataTable::FindRecommendNetLevelByStarCount(stars + bonus));
    }
};

TEST_F(Upgrades, TheAdviceFollowsTheCardsBestTypeAfterAnUpgrade) {
    auto& stars = *Card().mutable_themedata()->mutable_starlevel();
    // One type at 12 and the rest at 1 leave no doubt which is best; the upgrade may raise any of
    // them, so the later advice is worked out from the card afresh.
    for (int& count : stars) count = 1;
    stars[0] = 12;
    // The exact cost, so the upgrade is just affordable and the last tap below is refused for
    // money.
    Main::SetMoney(ItemManager::Instance().ThemeUpgradeConsume(Card(), Campus()));
    ThemeUpgradePanel* panel = Open();
    Player::Expect(Advice(12));

    Player::Tap("btn_upgrade");
    EXPECT_EQ(Main::Money(), 0);
    EXPECT_EQ(Card().themedata().curlevel(), 2);
    Player::Expect(Advice(ThemeCard::HighestStars(Card())));
    EXPECT_DOUBLE_EQ(TheUpdatingBook::Running()->FitScoer, Fitness::FitOf(*TheUpdatingBook::Running()));
    // Rules out that both sides above agree merely because both are 0.
    EXPECT_NE(TheUpdatingBook::Running()->FitScoer, 0);

    EXPECT_TRUE(panel->isUpgrading);
    Player::Tap("btn_close");
    Player::Expect("题材正在升级中，请稍后再试！");
    // Until the animation ends the window refuses to close; 2.4 + 0.6 outlasts it.
    Player::Wait(8 * 0.3F + 0.6F);
    EXPECT_FALSE(panel->isUpgrading);
    Player::Tap("btn_upgrade");
    Player::Expect("钱不够");
    EXPECT_EQ(Card().themedata().curlevel(), 2);
}

TEST_F(Upgrades, ACardWithoutSpareCopiesCannotRise) {
    Card().set_count(1);
    // Money is plentiful, so only the missing copies can be the reason for the refusal.
    Main::SetMoney(1'000'000);
    Open();
    Player::Tap("btn_upgrade");
    Player::Expect("题材不够");
    EXPECT_EQ(Card().themedata().curlevel(), 1);
    EXPECT_EQ(Main::Money(), 1'000'000);
}

TEST_F(Upgrades, FromTheKnapsackTheWindowKeepsItsCardsLevel) {
    Main::SetMoney(1'000'000);
    Player::Tap("btn_Knapsack");
    Player::Tap("btn_themeTag");
    const Node grid = Scene::Find("Canvas/Panel/KnapsackPanel").Search("trans_grid");
    for (const Node& tile : grid.Children()) {
        const ThemeItemView* view = tile.Get<ThemeItemView>();
        if (view && view->itemData.settingid() == campusCard) Player::Tap(tile.Find("btn"));
    }
    EXPECT_EQ(ShownLevel(), "LV.1");
    Player::Tap("btn_upgrade");
    Player::Wait(0.5F);
    EXPECT_EQ(ShownLevel(), "LV.2");
}

TEST_F(Upgrades, AThemeNotHeldOnlySaysSo) {
    Player::Tap("btn_Knapsack");
    Player::Tap("btn_themeTag");
    const Node grid = Scene::Find("Canvas/Panel/KnapsackPanel").Search("trans_grid");
    for (const Node& tile : grid.Children()) {
        const ThemeItemView* view = tile.Get<ThemeItemView>();
        if (!view || view->itemData.count() > 0) continue;
        Player::Tap(tile.Find("btn"));
        Player::Expect("未获得该题材");
        EXPECT_FALSE(Scene::Find("Canvas/Panel/ThemeUpgradePanel"));
        // One theme not held is enough; reaching the end of the loop means that none was found and
        // the case went untested.
        return;
    }
    FAIL() << "every theme is held";
}

}  // namespace
