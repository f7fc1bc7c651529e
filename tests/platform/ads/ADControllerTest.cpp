/*
 * Plays through the ways a reward can be asked for and settled: by a coupon, by a video watched to
 * its end, or by a video closed early. A request goes through Ask to the controller, and the
 * payment comes back as an event or callback that raises the counter paid. The daily quota is read
 * from the stored preferences and coupons from the item store, so a test compares both before and
 * after. Coupons have to be in stock before the request, since a request made with none in stock
 * leads to a video.
 */
#include "platform/ads/ADController.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "flow/clock/OldEvent.h"
#include "home/state/LevelUp.h"
#include "platform/online/VersionManage.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/TapADHandler.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/strategy/CCC.h"

namespace {

// Item whose count rises by one for a video watched to its end and stays the same for a coupon.
constexpr int goldFingerPoint = 10082;

class Videos : public testing::Test {
protected:
    void SetUp() override {
        Setups::StartRole();
        Setups::DismissNotices();
        PanelMgr::Instance().AddBlockTimeFlowCount();  // No game day passes under these tests.
        // This is the event of Ask's default reward, so tests that call Ask() without an argument
        // can read paid directly.
        Count<EventDef::OfflineEarnGet>();
    }

    template <EventDef Def>
    void Count() {
        EventCenter::AddListener<Def>(&listener, [this] { ++paid; });
    }
    // The request names the Work coupon, yet a coupon of type None settles it too, which
    // PayByCoupon relies on.
    static void Ask(const char* reward = ADRewardType::SuperOfflineEarnAward) {
        ADController::S->UserOptToWatchAd(reward, "", "", FreeADItemType::Work);
    }
    // With isPublic false the coupon goes to the role's own stock instead of the shared one; the
    // two are counted separately.
    static void Give(FreeADItemType coupon, bool isPublic = true) {
        ItemManager::Instance().GetItem(static_cast<int>(coupon), 1, isPublic);
    }
    static std::uint64_t Held(auto item, bool isPublic = true) {
        return ItemManager::Instance().FindItemCount(static_cast<int>(item), isPublic);
    }
    // The coupon is handed over just before the request, so no video opens. The short wait lets
    // the payment arrive before the caller looks at paid.
    static void PayByCoupon(const char* reward) {
        Give(FreeADItemType::None);
        Ask(reward);
        Player::Wait(0.1F);
    }
    static int Quota() { return Prefs::GetInt(ADController::adNumLeftKey); }

    // Listens to one event for the length of one reward. Removing the listener afterwards keeps a
    // later reward from being counted through an earlier reward's event.
    template <EventDef Def>
    void ExpectPaidOnceEachWay(const char* reward) {
        Count<Def>();
        ExpectPaidOnceEachWay(reward);
        EventCenter::RemoveListener<Def>();
    }
    // Asks three times and expects paid to go 0, 1, 2: closed early, by coupon, by video. Quota
    // and points may move in the last round alone, so a quota of 100 is still 100 after the coupon
    // and 99 after the video.
    void ExpectPaidOnceEachWay(const char* reward) {
        SCOPED_TRACE(reward);
        paid = 0;
        const int quota = Quota();
        const std::uint64_t points = Held(goldFingerPoint);

        // No coupon may be in stock here, or it would settle the request and there would be no
        // video to skip.
        Ask(reward);
        Player::Tap("btn_skipVideo");
        EXPECT_EQ(paid, 0);
        PayByCoupon(reward);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(Quota(), quota);
        EXPECT_EQ(Held(goldFingerPoint), points);

        // The coupon from the round before is spent by now, so this request opens a video again.
        Ask(reward);
        Setups::WatchVideo();
        EXPECT_EQ(paid, 2);
        EXPECT_EQ(Quota(), quota - 1);
        EXPECT_EQ(Held(goldFingerPoint), points + 1);
    }

    engine::Owner listener;
    int paid = 0;
};

// The time at which videos stopped paying is read from the save, and may lie at either end of time: videos pay again.
TEST_F(Videos, AStopAtEitherEndOfTimeLetsVideosPayAgain) {
    // Read as signed 64-bit numbers these are the lowest value and -1; read as unsigned, the
    // middle and the top of the range. A comparison with the present time has to come out right
    // for both.
    for (const std::uint64_t stop : {std::uint64_t{1} << 63, std::numeric_limits<std::uint64_t>::max()}) {
        Prefs::SetString("@1", "0");
        RoleDataModel::Instance().GetRoleInfo().mutable_timedata()->set_adrewardstoptimestamp(stop);
        EXPECT_TRUE(ADController::S->CheckIfRewardAvailable()) << stop;
    }
}

TEST_F(Videos, RewardsArePaidOnceByCouponOnceByVideoAndNotForAVideoClosedEarly) {
    using namespace ADRewardType;
    ExpectPaidOnceEachWay<EventDef::OfflineEarnGet>(SuperOfflineEarnAward);
    ExpectPaidOnceEachWay<EventDef::OnHouseAccelerating>(HouseFinsh);
    ExpectPaidOnceEachWay<EventDef::OnAdHintClosed>(JiajuFinsh);
    ExpectPaidOnceEachWay<EventDef::PlayGamePanel>(PlayGame);
    ExpectPaidOnceEachWay<EventDef::ThemeSuperUpgrade>(SuperUpgradeTheme);
    ExpectPaidOnceEachWay<EventDef::ResetRoleName>(ResetRoleName);
    ExpectPaidOnceEachWay<EventDef::FurnitureSuperBuy>(SuperBuyFurniture);
    ExpectPaidOnceEachWay<EventDef::HouseSuperRent>(SuperRentHouse);
    ExpectPaidOnceEachWay<EventDef::HouseSuperBuy>(SuperBuyHouse);
    ExpectPaidOnceEachWay<EventDef::OnLoanPaidByFangdong>(LoanPaidByFangdong);
    ExpectPaidOnceEachWay<EventDef::OnGFLotteryPanelOpened>(OpenGFLotteryPanel);
    ExpectPaidOnceEachWay<EventDef::RdmEncountSupperAward>(SuperRdmEcounterAward);
    // Twelve rewards were asked for above, and one video was watched to its end for each. Skipped
    // videos and coupons do not add to this total.
    EXPECT_EQ(Prefs::GetInt(ADController::totalWatchedKey), 12);
}

TEST_F(Videos, TheLandlordHelpsAndWorksFinishWithNoDialogListening) {
    // This help reports through a callback instead of an event, so the counter is hooked in here
    // by hand.
    Old::Event::S->AfterMoneyHelpAction = [this] { ++paid; };
    PayByCoupon(ADRewardType::MoneyHelp);
    EXPECT_EQ(paid, 1);

    LevelUp& works = *LevelUp::S;
    works.HouseLevel = true;
    works.HouseMaxJindu = 48;
    works.JiajuUPlist = {"Bed", "TV"};
    // The maxima run parallel to JiajuUPlist. The first, 12, is the one the reward has to fill; 30
    // would mean that the wrong entry was taken.
    works.JiajuCurUpMaxJinduList = {12, 30};
    PayByCoupon(ADRewardType::HouseFinsh);
    PayByCoupon(ADRewardType::JiajuFinsh);
    // With no dialog open to react to the payment, progress must still jump to its maximum.
    EXPECT_EQ(works.HouseJindu, 48);
    EXPECT_EQ(works.JiajuJindu, 12);
}

TEST_F(Videos, TheStrategyVideoTakesTheWholeOfferOnce) {
    Setups::StartSerial();
    Setups::DismissNotices();
    const int quota = Quota();
    // Makes one complete offer: choose an effect, ask, close the video early, then settle with
    // pay. It returns how many effects the book holds at the end, and more than one means that the
    // paid ones were added.
    const auto offerAndPay = [](const Action& pay) {
        Node::Instantiate(CCC::kTemplate, Scene::Find("Event2"));
        Player::Wait(0.5F);
        Player::Tap("btn_single1");
        Player::Tap("btn_single2");
        Player::Tap("btn_showFunction");
        Ask(ADRewardType::ChapterFunction);
        Player::Tap("btn_skipVideo");
        // Closing the video early must leave the list as it was. The second offer checks this
        // again, so the list has to start afresh for each offer.
        EXPECT_EQ(TheUpdatingBook::S->TypeList.size(), 1U) << "the effect chosen beforehand";
        pay();
        Setups::DismissNotices();
        // The offer's panel has to be gone after payment, so it cannot be taken twice.
        EXPECT_FALSE(CCC::S);
        Scene::Find("LightCost(Clone)").Destroy();  // The inspiration comes next; not here.
        return TheUpdatingBook::S->TypeList.size();
    };
    EXPECT_GT(offerAndPay([] { PayByCoupon(ADRewardType::ChapterFunction); }), 1U);
    EXPECT_EQ(Quota(), quota);
    EXPECT_GT(offerAndPay([] {
                  Ask(ADRewardType::ChapterFunction);
                  Setups::WatchVideo();
              }),
              1U);
    EXPECT_EQ(Quota(), quota - 1);
}

TEST_F(Videos, TheRolesOwnCouponGoesFirstAndADoubleTapSpendsOne) {
    Give(FreeADItemType::None);
    Give(FreeADItemType::Work);
    Give(FreeADItemType::Work, false);
    // Both requests are made before any frame passes, as in a double tap. One payment and one
    // spent coupon must come of them, and the role's own Work coupon is taken before the shared
    // one and before the None coupon.
    Ask();
    Ask();
    Player::Wait(0.1F);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Held(FreeADItemType::Work, false), 0U);
    EXPECT_EQ(Held(FreeADItemType::Work), 1U);
    EXPECT_EQ(Held(FreeADItemType::None), 1U);
}

TEST_F(Videos, AnEmptyQuotaRefusesCouponsUntilAStartOnTheNextDay) {
    Prefs::SetInt(ADController::adNumLeftKey, 0);
    // A coupon is in stock, and the request is still refused because the quota is 0.
    PayByCoupon(ADRewardType::SuperOfflineEarnAward);
    Player::Expect("今日已无广告次数");
    EXPECT_EQ(paid, 0);

    // Runs the start-up step again in place of a new launch, with a wait for its answers.
    const auto restart = [] {
        VersionManage::S->Start();
        Player::Wait(0.2F);
    };
    restart();
    EXPECT_EQ(Quota(), 0);
    engine::WallClock::Advance(24 * 3600);
    // A new day refills the quota. If it also took over a new limit, this 7 would show up instead
    // of 100.
    Settings::Current().cloudObjects["AdLimitInfo"].fields["AdLimitNum"] = 7;
    restart();
    EXPECT_EQ(Quota(), 100) << "the first limit stays";
}

TEST_F(Videos, AFailedLoadCoolsDownAndAnUnverifiedOrOfflineVideoEarnsNothing) {
    Settings::Current().fail.adLoad = true;
    SDKManager::Instance().Videos().LoadRewardAd();
    Player::Wait(0.05F);
    Player::Expect("激励广告加载失败");
    // Assigning the whole struct clears adLoad as well, so the next load succeeds while its reward
    // stays unverified.
    Settings::Current().fail = {.adReward = true};
    Player::Wait(2.3F);
    Ask();
    Player::Expect("广告冷却中，请3秒后尝试");
    // This is the time the notice named. The next request then finds the ad loading, no longer
    // cooling down.
    Player::Wait(3);
    Ask();
    Player::Expect("广告正在加载");
    Player::Wait(5.1F);
    Ask();
    Setups::WatchVideo();

    // This also switches the unverified reward off again, leaving the missing network as the one
    // fault.
    Settings::Current().fail = {.network = true};
    Ask();
    Player::Expect("请检查是否有网络");
    EXPECT_EQ(paid, 0);
    // The video that earned nothing must not have cost any quota either.
    EXPECT_EQ(Quota(), 100);
}

TEST_F(Videos, TheOfferWaitsForItsRewardAndThenLetsGoOfIt) {
    PanelMgr& panels = PanelMgr::Instance();
    // Taken before the offer opens, to show at the end that the offer gave back any block it took
    // on the flow of time.
    const int blocks = panels.GetBlockTimeFlowCount();
    panels.OpenAdvertisementHint("立即送达？", [] { Ask(ADRewardType::JiajuFinsh); });
    Player::Wait(0.5F);
    Player::Tap("看广告");
    Player::Tap("btn_skipVideo");
    // The offer has to survive a video closed early, so its button can be tapped a second time.
    Player::Tap("看广告");
    Setups::WatchVideo();
    Player::ExpectAbsent("立即送达？");

    // The same reward is paid once more after the offer has closed. An offer still listening could
    // react again and upset the block count.
    PayByCoupon(ADRewardType::JiajuFinsh);
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), blocks);
}

}  // namespace
