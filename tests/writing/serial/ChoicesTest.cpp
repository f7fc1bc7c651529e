/*
 * Opens the windows that ask for a strategy and for the inspiration to spend, and checks costs,
 * stopped time and runs that repeat a choice. The inspiration window holds game time while it is
 * open, so the tests compare the count of holds before and after. Confirming spends the
 * inspiration, records the amount and starts the chapter. A run then does the same for later
 * chapters without the window, until it ends or the inspiration falls short.
 */
#include "home/activities/LightandStudy.h"
#include "home/state/HouseManage.h"
#include "platform/ads/ADController.h"
#include "rewards/items/ItemManager.h"
#include "shell/notices/MessageText.h"
#include "shell/panels/PanelMgr.h"
#include "writing/inspiration/LightSlider.h"
#include "writing/serial/SerialTest.h"
#include "writing/strategy/CCC.h"

// The choices before a chapter: the strategy for a run of chapters, then the inspiration of each.
class Choices : public SerialTest {
protected:
    void SetUp() override {
        SerialTest::SetUp();
        // A coefficient of 0 keeps the site out of the sums, so costs follow from the need set in
        // each test.
        Editable(DataTable::FindNetSetting(siteId)).lightCoefficient = "0";
        Role::SetLight(200);
        WritingDesk::SetWriterMode(RoleType::Rest);
    }
    static std::string Shown(int level) {
        return Text(Scene::Find("LightCost(Clone)").Search(fmt::format("level{}", level)).Require("tmp_count")).Get();
    }
};

TEST_F(Choices, EachLevelShowsTheInspirationItTakes) {
    // The need is cut to a whole number before the level's factor applies: 37.9 becomes 37, then
    // 37 × 1.4 = 51.8 shows 51 and 37 × 0.75 = 27.75 shows 27.
    for (const auto& [need, much, cautious] : {std::tuple{50.0, "70灵感", "37灵感"}, {37.9, "51灵感", "27灵感"}}) {
        Book().LightScoer = need;
        const int blocked = PanelMgr::Instance().GetBlockTimeFlowCount();
        const Node layer = PanelMgr::Instance().GetPanelParent(PanelParentType::None);
        // Something already in the layer, so that the window has a neighbour to be put in front
        // of.
        Node::Create("earlier", layer);
        LightSlider::S->CreatSlider();
        Player::Wait(0.1F);
        EXPECT_EQ(layer.Child(layer.ChildCount() - 1).Name(), "LightCost(Clone)") << "in front";
        EXPECT_EQ(Shown(5), much) << need;
        EXPECT_EQ(Shown(2), cautious) << need;
        EXPECT_EQ(Shown(1), "0灵感");
        EXPECT_GT(PanelMgr::Instance().GetBlockTimeFlowCount(), blocked);

        // Leaving it lets time go on and starts nothing.
        Player::Tap("LightCost(Clone)/EmptyC");
        EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), blocked);
        EXPECT_EQ(Book().NowZiShu, TheUpdateingBookItem::kNoChapterInProgress);
    }

    // A window taken away by other means holds time no longer.
    const int blocked = PanelMgr::Instance().GetBlockTimeFlowCount();
    LightSlider::S->CreatSlider();
    Scene::Find("LightCost(Clone)").Destroy();
    Player::Wait(0.1F);
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), blocked);

    // Asking for more inspiration shows the outings, not a window hidden beneath this one.
    LightSlider::S->CreatSlider();
    Player::Wait(0.1F);
    Player::Tap("LightCost(Clone)/Image/btn_tiaozhuan_linggan_act");
    EXPECT_FALSE(Scene::Find("LightCost(Clone)"));
    EXPECT_TRUE(LightandStudy::S->IsOpen());
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), blocked);
    // Closed again so that the outings do not cover the window opened next.
    LightandStudy::S->CloseJAS();

    LightSlider::S->CreatSlider();
    Player::Wait(0.1F);
    const int light = Role::Light();
    Player::Tap("level5/btn");
    Player::Tap("LightCost(Clone)/Image/btn_confirm");
    // The need is still 37.9 from the last round above, so the dearest level costs 51.
    EXPECT_EQ(Role::Light(), light - 51);
    EXPECT_EQ(Books().lightconsumeperchapter(Books().lightconsumeperchapter_size() - 1), 51);
    EXPECT_EQ(Book().NowZiShu, 0);
}

TEST_F(Choices, TheStrategyNamesItsRunAndAVideoLateForItChangesNothing) {
    HouseManage::S->WorkTimeNoticeControl = 2;
    // Ten chapters of the serial are twenty printed ones, hence the twenty in the texts and the 10
    // in the record.
    RoleDataModel::Instance().GetRecordData().mutable_playerpreference()->set_preferstrategycontinuschapternum(10);
    Loop().Button_UpDate();
    Player::Wait(0.5F);
    ChooseTheStrategyByTaps("后面二十章将采用");
    // The ticker names it once the line before it has crossed.
    const auto named = [] {
        return std::ranges::any_of(MessageText::S->Lines(),
                                   [](const std::string& line) { return line.starts_with("后续二十章的更新策略为"); });
    };
    Player::WaitUntil(named, "the run named on the ticker", 3);
    EXPECT_EQ(Books().remaincelvechapter(), 10);
    ASSERT_EQ(Loop().TypeList.size(), 1);
    EXPECT_TRUE(Scene::Find("LightCost(Clone)"));

    // The item takes the place of the video and is used up, but the strategy has been chosen by
    // then, so no second one is added.
    ItemManager::Instance().GetItem(static_cast<int>(FreeADItemType::Strategy), 1, false);
    ADController::S->UserOptToWatchAd(ADRewardType::ChapterFunction, "重随", "_策略重新随机", FreeADItemType::Strategy);
    Player::Wait(0.5F);
    EXPECT_FALSE(ItemManager::Instance().CheckIfHaveItemBySettingId(static_cast<int>(FreeADItemType::Strategy)));
    EXPECT_EQ(Loop().TypeList.size(), 1);
    EXPECT_EQ(Books().strategyidlist_size(), 1);
}

TEST_F(Choices, ARunOfChaptersSpendsByItselfUntilItEndsOrInspirationRunsShort) {
    RoleDataModel::Instance().GetPublicData().mutable_publicsetting()->set_dontmentiononbookupgrade(true);
    Loop().TypeList = {StrategyFunctionType::MoYu};
    Books().set_remaincelvechapter(50);
    // One word is written within an hour, so each chapter ends as soon as its thinking time is
    // over.
    Loop().Zishu[siteId] = 1;
    // The dearest level takes 10 × 1.4 = 14 for each chapter.
    Book().LightScoer = 10;
    Book().Getscoer = 1;
    const auto endTheChapter = [] {
        const int chapter = Book().Chapter;
        // Ten hours at most, so a chapter that never ends fails the checks instead of hanging the
        // test.
        for (int hour = 0; hour < 10 && Book().Chapter == chapter; ++hour) Loop().Updating(10, 9);
        Player::Wait(0.5F);
    };
    const auto windowOpen = [] { return bool(Scene::Find("LightCost(Clone)")); };

    LightSlider::S->CreatSlider();
    Player::Wait(0.5F);
    Player::Tap("continus/btn_next");
    // Without the alarm the length stays at two printed chapters, which is a single chapter of the
    // serial.
    Player::Until("需要一级闹钟，请在商店-收藏中购买！", 2);
    Player::Expect("持续2章");
    HouseManage::S->WorkTimeNoticeControl = 1;
    Player::Tap("continus/btn_next");
    // Ten printed chapters are five of the serial, which is why the loop below counts to five.
    Player::Expect("持续10章");
    Player::Tap("level5/btn");
    Player::Tap("LightCost(Clone)/Image/btn_confirm");

    // The chosen chapter and four more at the same level, each as dear as its need, then the window again.
    for (int chapter = 0; chapter < 5; ++chapter) {
        EXPECT_FALSE(windowOpen()) << chapter;
        EXPECT_EQ(Books().lightconsumeperchapter(Books().lightconsumeperchapter_size() - 1), 14) << chapter;
        endTheChapter();
    }
    ASSERT_TRUE(windowOpen());
    // The length of the run is remembered from the last time, while the level has to be picked
    // again.
    Player::Expect("持续10章");
    Player::Tap("level5/btn");
    Player::Tap("LightCost(Clone)/Image/btn_confirm");

    // One short of the 14 that the next chapter of the run would take.
    Role::SetLight(13);
    endTheChapter();
    Player::Expect("灵感不足！");
    EXPECT_TRUE(windowOpen());
    // Running short ends the whole run: the chapters left and the chosen level are both cleared,
    // so nothing is spent later without asking.
    EXPECT_EQ(Books().lightcostblockchapterleft(), 0);
    EXPECT_EQ(Books().lightcostchoosetype(), 0);
}
