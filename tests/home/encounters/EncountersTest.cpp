/*
 * Checks the random encounters from the bottom up: first the rules by themselves, then whole
 * encounters tapped through on the main screen. TimingDial is tested with tables of angles and
 * rolls, and EncounterEnd::Work by filling a settings row and a Situation and reading the Outcome
 * it returns. The Encounter fixture then writes an encounter into the role's activity data, raises
 * the bubble, answers the question and stops the pointer. Both fixtures start a role before each
 * test, because the tests share the global role, record and guide progress and change them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/encounters/EncounterEnd.h"
#include "home/encounters/QuickTimeEventPanel.h"
#include "home/encounters/RdmEncounterPanel.h"
#include "home/encounters/TimingDial.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace {

using EncounterEnd::Outcome;
using EncounterEnd::Situation;

// The last good whole degree tested is 16 on Easy, 11 on Normal and 6 on Hard; one degree further
// out is bad, on either side of zero.
TEST(TimingDial, AStopIsGoodInsideTheZoneOfItsDifficultyOnBothSides) {
    struct Case {
        QTEDifficulty difficulty;
        float angle;
        QTEresult result;
    };
    // 354 is the same direction as -6, so Judge has to bring an angle close to zero before
    // comparing it, or a Hard stop just past the centre would be bad. At -48 the swing ends, as
    // Turn shows below, and that is bad on each difficulty.
    const Case cases[] = {
        {QTEDifficulty::Easy, 16, QTEresult::Good},   {QTEDifficulty::Easy, -16, QTEresult::Good},
        {QTEDifficulty::Easy, 17, QTEresult::Bad},    {QTEDifficulty::Easy, -17, QTEresult::Bad},
        {QTEDifficulty::Normal, 11, QTEresult::Good}, {QTEDifficulty::Normal, -12, QTEresult::Bad},
        {QTEDifficulty::Hard, 6, QTEresult::Good},    {QTEDifficulty::Hard, -7, QTEresult::Bad},
        {QTEDifficulty::Hard, 354, QTEresult::Good},  {QTEDifficulty::Easy, -48, QTEresult::Bad},
        {QTEDifficulty::Normal, -48, QTEresult::Bad}, {QTEDifficulty::Hard, -48, QTEresult::Bad},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimingDial::Judge(c.angle, c.difficulty), c.result) << c.angle << " on " << int(c.difficulty);
}

// A roll below 20 gives the harder of the two difficulties a title may meet, and 20 or more the
// easier: title 2 gets Normal on 19 but Easy on 20, title 5 gets Hard on 19 but Normal on 20.
// Titles 0 and 1 are Easy even on a low roll.
TEST(TimingDial, HigherTitlesMayMeetTheHarderOfTwoDifficulties) {
    using enum QTEDifficulty;
    struct Case {
        int title;
        int roll;
        QTEDifficulty difficulty;
    };
    const Case cases[] = {{0, 0, Easy},   {1, 5, Easy},  {2, 19, Normal}, {2, 20, Easy},
                          {4, 0, Normal}, {5, 19, Hard}, {5, 20, Normal}, {9, 99, Normal}};
    for (const Case& c : cases) EXPECT_EQ(TimingDial::ByTitle(c.title, c.roll), c.difficulty) << c.title << c.roll;
    // Here a smaller value is harder. The lower bound itself already counts as Normal: with bounds
    // 10 and 20, 9 is Hard, 10 is Normal and 21 is Easy.
    EXPECT_EQ(TimingDial::ByValue(9, 10, 20), Hard);
    EXPECT_EQ(TimingDial::ByValue(10, 10, 20), Normal);
    EXPECT_EQ(TimingDial::ByValue(21, 10, 20), Easy);
}

// Turn adds delta to the angle, and the pointer runs downwards through zero to its end at -48.
// Until the guide has been shown, a move that enters or crosses the window around the centre halts
// there: 20 - 40 would be -20, but the pointer is held at -3. Starting from -40 the window is
// already behind it, so nothing halts it, and -60 is cut to -48.
TEST(TimingDial, BeforeTheGuideNoFrameCarriesThePointerPastTheCentre) {
    struct Case {
        float from;
        float delta;
        bool guideShown;
        TimingDial::Move move;
    };
    const Case cases[] = {
        {10, -5, false, {.angle = 5}},
        {5, -4, false, {.angle = 1, .haltsForGuide = true}},
        {20, -40, false, {.angle = -3, .haltsForGuide = true}},  // one long frame jumps the whole window
        {3.5F, -0.5F, false, {.angle = 3, .haltsForGuide = true}},
        {20, -40, true, {.angle = -20}},
        {-40, -20, true, {.angle = -48, .reachedEnd = true}},
        {-40, -20, false, {.angle = -48, .reachedEnd = true}},
    };
    for (const Case& c : cases) {
        const TimingDial::Move move = TimingDial::Turn(c.from, c.delta, c.guideShown);
        EXPECT_FLOAT_EQ(move.angle, c.move.angle) << c.from << " by " << c.delta;
        EXPECT_EQ(move.haltsForGuide, c.move.haltsForGuide) << c.from << " by " << c.delta;
        EXPECT_EQ(move.reachedEnd, c.move.reachedEnd) << c.from << " by " << c.delta;
    }
}

TEST(EncounterEnd, TheScoreLineCarriesOneSign) {
    EXPECT_EQ(EncounterEnd::ScoreLine(2), "<color=#375E40>当前小说评分+2%</color>");
    EXPECT_EQ(EncounterEnd::ScoreLine(-10), "<color=#B43204>当前小说评分-10%</color>");
    EXPECT_EQ(EncounterEnd::ScoreLine(2.5F), "<color=#375E40>当前小说评分+2.5%</color>");
    // The new score is the product held between 0.1 and 10: 9.5 × 1.2 is 11.4 and becomes 10,
    // while 0.11 × 0.5 is 0.055 and becomes 0.1.
    EXPECT_FLOAT_EQ(EncounterEnd::ChangedScore(9.5F, 1.2F), 10);
    EXPECT_FLOAT_EQ(EncounterEnd::ChangedScore(0.11F, 0.5F), 0.1F);
}

class Ends : public ::testing::Test {
protected:
    void SetUp() override { Setups::StartRole(); }

    // The smallest row the tests build on: it sets inspiration alone, and each test fills the
    // further fields it needs. Paired fields hold the value of the good end before the bar and
    // that of the bad end after it.
    static RdmEncounterSetting Row() {
        RdmEncounterSetting row;
        row.id = "19999";
        row.light = "2|0.5";
        return row;
    }
    // The pointer leads into the outcome's own gains, so it is valid only as long as that outcome
    // lives. nullptr means the award was not given at all, which the tests treat differently from
    // a count of zero.
    static const AwardData* Find(const Outcome& outcome, int id) {
        const auto found = std::ranges::find(outcome.gains, id, &AwardData::awardId);
        return found == outcome.gains.end() ? nullptr : &*found;
    }
};

TEST_F(Ends, MoneyVariesByAFifthAndABadEndTakesItAtOnce) {
    RdmEncounterSetting row = Row();
    row.gold = "100|-50";
    const Situation situation{.goldScale = 2};
    // The amount is drawn at random, so one call proves little; forty draws check the bounds. The
    // good end is 100 × 2 = 200, give or take a fifth, and the bad end 50 × 2 = 100, so 80 to 120.
    // A loss is reported in moneyLost and a line of text, not as a gain.
    for (int i = 0; i < 40; ++i) {
        const Outcome good = EncounterEnd::Work(row, true, situation);
        const AwardData* money = Find(good, EncounterEnd::moneyId);
        ASSERT_NE(money, nullptr);
        EXPECT_TRUE(money->isAdditional);
        EXPECT_GE(money->awardCount, 160U);
        EXPECT_LE(money->awardCount, 241U);  // 1.2 × 200 in single precision rounds up.
        EXPECT_EQ(good.moneyLost, 0);

        const Outcome bad = EncounterEnd::Work(row, false, situation);
        EXPECT_EQ(Find(bad, EncounterEnd::moneyId), nullptr);
        EXPECT_GE(bad.moneyLost, 80);
        EXPECT_LE(bad.moneyLost, 120);
        ASSERT_EQ(bad.lines.size(), 1U);
        EXPECT_EQ(bad.lines[0], fmt::format("<color=#B43204>金钱-{}</color>", bad.moneyLost));
    }
}

TEST_F(Ends, TheBaseIsTheBestOutingThePeakReadersOpenedScaledByInspiration) {
    // The outing for 40,000 readers gives 36 inspiration.
    const Outcome good = EncounterEnd::Work(Row(), true, {.peakReaders = 50'000});
    const AwardData* inspiration = Find(good, EncounterEnd::inspirationId);
    ASSERT_NE(inspiration, nullptr);
    // With 50,000 peak readers the outing for 40,000 is the base, so the good end gives 2 × 36 =
    // 72 and the bad end 0.5 × 36 = 18.
    EXPECT_EQ(inspiration->awardCount, 72U);
    // The outcome is a temporary here, which is fine because the count is read before the full
    // expression ends.
    EXPECT_EQ(Find(EncounterEnd::Work(Row(), false, {.peakReaders = 50'000}), EncounterEnd::inspirationId)->awardCount,
              18U);
}

TEST_F(Ends, NegativeOrMissingGainsGiveNothing) {
    RdmEncounterSetting row = Row();
    row.light = "-1|0";
    row.moonCard = "-2|0";
    row.score = "";
    // The situation would allow both month tickets and a score change, so their absence below
    // comes from the row's negative and empty values alone.
    Situation onShelf{.serialRunning = true, .collectsMonthTickets = true, .dailyMonthTickets = 40};
    const Outcome negative = EncounterEnd::Work(row, true, onShelf);
    EXPECT_EQ(Find(negative, EncounterEnd::inspirationId), nullptr);
    EXPECT_EQ(Find(negative, EncounterEnd::monthTicketId), nullptr);
    EXPECT_TRUE(negative.lines.empty());

    row.light = "2|0.5";
    row.moonCard = "2|0";
    // Month tickets are the row's factor times the daily number: 2 × 40 = 80. They need both a
    // running serial and the collecting of tickets; the two situations below lack both conditions
    // or just the second.
    EXPECT_EQ(Find(EncounterEnd::Work(row, true, onShelf), EncounterEnd::monthTicketId)->awardCount, 80U);
    for (const Situation& without :
         {Situation{.dailyMonthTickets = 40}, Situation{.serialRunning = true, .dailyMonthTickets = 40}}) {
        EXPECT_EQ(Find(EncounterEnd::Work(row, true, without), EncounterEnd::monthTicketId), nullptr);
    }
    // Fewer than zero readers open no outing, so there is no base to scale and inspiration
    // disappears, although the row still asks for twice the base.
    EXPECT_TRUE(EncounterEnd::Work(row, true, {.peakReaders = -1}).gains.empty());
}

TEST_F(Ends, ScoreChangesNeedARunningSerialAndAGoodEndAloneBringsTheThemeCard) {
    RdmEncounterSetting row = Row();
    row.score = "-10|-10";
    row.fitItemId = "20009";
    // A score change without a running serial leaves the factor empty instead of setting it to 1.
    // With a serial, -10 percent becomes the factor 0.9.
    EXPECT_FALSE(EncounterEnd::Work(row, true, {}).scoreFactor);
    const Outcome good = EncounterEnd::Work(row, true, {.themeCards = 5, .serialRunning = true});
    EXPECT_FLOAT_EQ(*good.scoreFactor, 0.9F);
    EXPECT_EQ(good.lines, std::vector<std::string>{"<color=#B43204>当前小说评分-10%</color>"});
    const FitSetting* theme = DataTable::FindFitSettingByItemId(20009);
    ASSERT_NE(theme, nullptr);
    const AwardData* card = Find(good, 20009);
    ASSERT_NE(card, nullptr);
    // Indexed by the theme's rarity, so a change of rarity in the configuration changes the count
    // expected here. The 5 is the themeCards value passed in above.
    const int expected[] = {0, 5, 1, 1};
    EXPECT_EQ(card->awardCount, static_cast<std::uint64_t>(expected[CommonUtil::ToInt32(theme->rarity)]));
    EXPECT_EQ(Find(EncounterEnd::Work(row, false, {.themeCards = 5}), 20009), nullptr);
}

TEST(EncounterRate, TenthOfTheEnergyPlusThree) {
    // The tenth is cut to a whole number before 3 is added: 25 gives 2 + 3 = 5, and 9 gives 0 + 3
    // = 3.
    EXPECT_EQ(RdmEncounterPanel::GetEncounterRateByEnergyConsume(25), 5);
    EXPECT_EQ(RdmEncounterPanel::GetEncounterRateByEnergyConsume(9), 3);
}

// Played by taps from the bubble on the main screen.
class Encounter : public ::testing::Test {
protected:
    static constexpr int catId = 10001;  // Its good end brings theme card 20009.

    void SetUp() override { Setups::StartRole(); }

    static RoleData::ActivityData& Activity() { return RoleDataModel::Instance().GetActivityData(); }
    // Looks the panel up afresh on each call and gives nullptr while no game is in the scene.
    // PlayTo reads the angle without a check, so the question must have been accepted before it is
    // called.
    static QuickTimeEventPanel* Game() {
        const Node game = Scene::Find("Canvas/Panel/QuickTimeEventPanel");
        return game ? game.Get<QuickTimeEventPanel>() : nullptr;
    }

    // Puts an encounter in front of the player as if it had just been met, and returns with its
    // question open. A guaranteed one is also entered in the list of those still owed.
    static void Offer(int id, bool guaranteed) {
        if (guaranteed) {
            RoleData::RdmEncounterData* owed = Activity().add_guaranteedrdmencounters();
            owed->set_id(id);
            owed->set_type(4);
        }
        // The record is complete before the event goes out, so whoever answers the event already
        // finds the id and the flag.
        Activity().set_rdmencounterid(id);
        Activity().set_rdmecounterisguaranteed(guaranteed);
        EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true);
        Player::Wait(1);
        Player::Tap("btn_rdmE");
        // substr counts bytes. Twelve is a multiple of three, so a text that begins with
        // three-byte Chinese characters is not cut inside one.
        Player::Expect(DataTable::FindRdmEncounterSetting(id)->content.substr(0, 12));
    }

    // Starts the pointer and stops it at an angle reached on the way.
    static void PlayTo(float angle) {
        Player::Tap("btn_start");
        // The angle falls as the pointer turns, hence the comparison with <=. The stop may land a
        // little below the requested angle, so callers choose one that leaves room inside the zone
        // they want.
        Player::WaitUntil([angle] { return Game()->Angle() <= angle; }, "the pointer to come round", 5);
        Player::Tap("btn_stop");
    }
};

// The luck gathered by misses comes from the save and may already stand at the end of its range.
TEST_F(Encounter, LuckAtTheEndOfItsRangeStaysThere) {
    constexpr int most = std::numeric_limits<int>::max();
    Activity().set_additionalencounterrate(most);
    Activity().set_rdmencounterid(catId);  // One is waiting already, so this try misses.
    // Saved luck and rate both stand at the maximum, so adding them plainly would overflow an int;
    // the sum has to stop at the top of the range.
    RoleManager::Instance().ChargeRdmEncounterByRate(most, EncounterType::Study, false);
    EXPECT_EQ(Activity().additionalencounterrate(), most);
}

TEST_F(Encounter, WonTheGuaranteedOneKeepsItsOwnCardAfterClosingForNow) {
    Offer(catId, true);
    Player::Tap("btn_closeForAmoment");
    // Closing for now decides nothing: the encounter stays current and its status stays 0. Only
    // the answer further down sets the status to 1 and clears the current id, before the game has
    // even been played.
    EXPECT_EQ(Activity().rdmencounterid(), catId);
    EXPECT_EQ(RoleDataModel::Instance().GetRdmEncounterDataStausById(catId), 0);

    Player::Tap("btn_rdmE");
    Player::Tap("btn_ok");
    EXPECT_EQ(RoleDataModel::Instance().GetRdmEncounterDataStausById(catId), 1);
    EXPECT_EQ(Activity().rdmencounterid(), 0);
    EXPECT_FALSE(Player::CanTap("btn_closeForAmoment"));  // The game covers the question.
    // 2 lies inside the zone of each difficulty, so the stop is good whichever one the game
    // picked.
    PlayTo(2);
    EXPECT_EQ(Game()->finalBlockStatus, QTEresult::Good);
    Player::Wait(QuickTimeEventPanel::resultDelaySeconds + 0.2F);
    Player::Expect("好运降临");
    EXPECT_FALSE(Player::CanTap("btn_closeForAmoment"));

    // Counted after the result is shown but before it is accepted, so the rise must come from
    // accepting.
    const std::uint64_t cards = ItemManager::Instance().FindItemCount(20009, false);
    Player::Tap("btn_acceptNormally");
    Player::Expect("恭喜获得");
    EXPECT_GT(ItemManager::Instance().FindItemCount(20009, false), cards);
}

TEST_F(Encounter, LostTakesTheLossAtOnceAndOffersNoDoubling) {
    const int flameWar = 10002;  // Its bad end costs fans.
    RoleManager::Instance().AddFans(1000);
    Offer(flameWar, false);
    Player::Tap("btn_ok");
    // 40 is far outside even the Easy zone, which ends at 16, so this stop loses on each
    // difficulty.
    PlayTo(40);
    Player::Wait(QuickTimeEventPanel::resultDelaySeconds + 0.2F);
    Player::Expect("出师不利");
    Player::Expect("粉丝量-");
    // The fans are already gone while the result is still on screen. The inspiration of the bad
    // end is different: it arrives only with the tap on btn_acceptNormally.
    EXPECT_LT(Role::Fans, 1000);
    EXPECT_FALSE(Player::CanTap("btn_acceptSuperly"));
    const int light = Role::Light();
    Player::Tap("btn_acceptNormally");
    EXPECT_GT(Role::Light(), light);
    Player::Tap("btn_emptyClose");
    Player::ExpectAbsent("出师不利");
}

TEST_F(Encounter, NoGivesThirtyEnergyAndReleasesIt) {
    Offer(catId, true);
    Role::SetEnegy(10);
    Player::Tap("btn_cancel");
    // 10 + 30 = 40. Refusing also settles the encounter: its status becomes 1, although no game
    // was played.
    EXPECT_EQ(Role::Enegy(), 40);
    EXPECT_EQ(Activity().rdmencounterid(), 0);
    EXPECT_EQ(RoleDataModel::Instance().GetRdmEncounterDataStausById(catId), 1);
    Player::Expect("恭喜获得");
}

TEST_F(Encounter, TheFirstGameHoldsThePointerForTheGuideAndOnlyThenStops) {
    // Progress 0 makes the first-game guide due again, so the pointer halts for it.
    Guide::S->Guides.at(Guide::GetGuideIndex(GuideId::FirstQTE)) = 0;
    Offer(catId, false);
    Player::Tap("btn_ok");
    Player::Tap("btn_start");
    Player::Tap("btn_stop");  // Inert before the guide.
    ASSERT_NE(Game(), nullptr);
    Player::Until("指针转到中间");
    EXPECT_LE(std::abs(Game()->Angle()), TimingDial::guideWindow);
    Setups::DismissNotices();
    // The pointer was held inside the guide window, so the test need not time this stop for it to
    // be good.
    Player::Tap("btn_stop");
    Player::Wait(QuickTimeEventPanel::resultDelaySeconds + 0.2F);
    Player::Expect("好运降临");
}

TEST_F(Encounter, TakingTwiceGrantsOnceAndEmptyAnswersReadYesAndNo) {
    // A copy, so that blanking the answers leaves the configuration table unchanged, and static,
    // so that the row outlives the test body should the panel still refer to it.
    static RdmEncounterSetting row = *DataTable::FindRdmEncounterSetting(catId);
    row.okStr = "";
    row.cancelStr = "";
    RdmEncounterPanel* panel = PanelMgr::Instance().OpenPanel<RdmEncounterPanel>(PanelParentType::None, row);
    Player::Wait(0.5F);
    EXPECT_TRUE(Player::CanTap("是"));
    EXPECT_TRUE(Player::CanTap("否"));
    // Ends the encounter directly, without a game. The first taking pays; the second, by the other
    // route, must find nothing left to pay.
    panel->EncountEnd(QTEresult::Good);
    const int light = Role::Light();
    panel->OnAcceptNormally();
    const int once = Role::Light();
    EXPECT_GT(once, light);
    panel->OnRdmESuperRewarded();
    EXPECT_EQ(Role::Light(), once);
}

}  // namespace
