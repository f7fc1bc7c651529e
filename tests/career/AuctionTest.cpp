/*
 * Checks auctions and recaps in two ways: by calling the rules directly, and by tapping through
 * the real panels. Play runs a whole auction without a panel, and OpenAuctionByTheLetter brings
 * the played tests from a signed letter into the auction room. Each rule game seeds the random
 * numbers itself, so a failing run can be repeated. The played tests first set up a serial or a
 * role and clear the notices where these are in the way, then follow money and game time through
 * to the recap.
 */
#include <gmock/gmock.h>

#include "career/auction/AuctionGame.h"
#include "career/auction/AuctionPanel.h"
#include "career/letters/LetterManerge.h"
#include "career/recap/RecapVerdicts.h"
#include "career/recap/ReviewPanel.h"
#include "engine/core/Random.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

using Game = AuctionGame;

TEST(AuctionRules, PricesStepsAndPatience) {
    // The opening price is about half the initial one, cut to a rounder figure when large: 23400
    // halves to 11700 and opens at 11000. In these rows the step is a tenth of the opening price
    // cut to its first digit, so 450 gives 45 and then 40, with 1 as the least.
    for (const auto& [init, start, step] : {std::tuple{23400, 11000, 1000},
                                            {2198, 1090, 100},
                                            {2400, 1200, 100},
                                            {150, 75, 7},
                                            {219, 109, 10},
                                            {900, 450, 40},
                                            {19, 9, 1},  // A step of 0 would never end the bidding.
                                            {1, 0, 1}}) {
        EXPECT_EQ(Game::StartPrice(init), start) << init;
        EXPECT_EQ(Game::PriceStep(init), step) << init;
    }
    // The first argument is a percentage of the initial price. Half of 1 still comes out as 1, so
    // an expected price does not drop to 0.
    EXPECT_EQ(Game::ExpectedPrice(50, 23400), 11700);
    EXPECT_EQ(Game::ExpectedPrice(150, 23400), 35100);
    EXPECT_EQ(Game::ExpectedPrice(50, 1), 1);

    // The chance follows how far the price lies above the expected 10000, and it turns negative
    // below it instead of stopping at 0. The row for 13000 is pinned at 29, not 30, so changing
    // the arithmetic or its rounding fails here.
    for (const auto& [price, chance] : {std::pair{15000, 50}, {13000, 29}, {10000, 0}, {9000, -10}}) {
        EXPECT_EQ(Game::PatienceLossChance(price, 10000), chance) << price;
    }
    // When the writer holds the last bid, 70 % of the last computer price is paid, 7700 of 11000.
    // Otherwise the full final price is paid.
    EXPECT_EQ(Game::Proceeds(true, 11000, 13000), 7700);
    EXPECT_EQ(Game::Proceeds(false, 11000, 13000), 13000);
}

// How the writer joins in: never, whenever allowed, only once the auctioneer calls, or twice and then no more.
enum class Way { Never, Always, DuringCalls, Twice };

// The bidders are seat numbers in the order of their bids, kept so that two bids in a row from one
// seat can be found.
struct Outcome {
    bool sold = false;
    std::vector<int> bidders;
};

// Plays one game to its end in quarter-second steps. There is no panel to bring the hammer down,
// so the helper answers the hammer news with Strike itself. The frame limit makes a game that
// never ends come back as unsold instead of hanging the test.
Outcome Play(Game& game, std::int64_t initPrice, Way way) {
    Outcome outcome;
    const auto note = [&](const Game::News& news) {
        if (news.bidder >= 0) outcome.bidders.push_back(news.bidder);
        if (news.hammer) game.Strike();
    };
    // The opening news goes through the same helper, so a bid it reports is counted too.
    note(game.Begin(initPrice, Game::DrawBidders()));
    int playerBids = 0;
    for (int frame = 0; frame < 200'000 && !game.IsSold(); ++frame) {
        // Twice counts bids really made, since playerBids grows only after CanPlayerBid has
        // agreed.
        const bool wants = way == Way::Always || (way == Way::DuringCalls && game.Calls() > 0) ||
                           (way == Way::Twice && playerBids < 2);
        if (wants && game.CanPlayerBid()) {
            note(game.PlayerBid());
            ++playerBids;
        }
        note(game.Step(0.25F));
    }
    outcome.sold = game.IsSold();
    return outcome;
}

// Goes through 4 ways, 5 prices and 6 seeds, 120 games in all. The prices 1 and 19 have the
// smallest step, where bidding would be the likeliest to stall.
TEST(AuctionRules, TheHammerFallsForEveryWayOfBidding) {
    for (const Way way : {Way::Never, Way::Always, Way::DuringCalls, Way::Twice}) {
        for (const std::int64_t init : {1, 19, 150, 23400, 4'000'000}) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                engine::Random::Seed(seed);
                Game game;
                const Outcome outcome = Play(game, init, way);
                const std::string context =
                    (testing::Message() << "way " << static_cast<int>(way) << ", price " << init).GetString();
                // An assertion that stops the test, because the checks below mean nothing for an
                // unfinished game.
                ASSERT_TRUE(outcome.sold) << context;

                // Nobody raises his own bid, and a buyer with patience left would have bid again.
                EXPECT_EQ(std::ranges::adjacent_find(outcome.bidders), outcome.bidders.end()) << context;
                for (int seat = 0; seat < Game::kSeats; ++seat) {
                    const Game::Seat& s = game.Seats()[seat];
                    // The writer and the holder of the last bid are left out: the writer may stop
                    // at will, and the holder has no reason to have lost patience.
                    if (!s.bidder.isPlayer && seat != game.Current()) {
                        EXPECT_EQ(s.patience, 0) << context;
                    }
                }
                // Held by the writer, the rights go for 70 % of the buyer's bid before the writer's raise.
                const std::int64_t step = Game::PriceStep(init);
                // For an initial price of 23400 the step is 1000. If the writer ends at 20000, the
                // last computer price must be 18000 and the payment 12600.
                if (game.PlayerHoldsLastBid()) {
                    EXPECT_EQ(game.LastComputerPrice(), game.Price() - 2 * step) << context;
                    EXPECT_EQ(game.Money(), Game::Proceeds(true, game.Price() - 2 * step, game.Price())) << context;
                } else {
                    EXPECT_EQ(game.Money(), game.Price()) << context;
                }
                if (way == Way::Never) {
                    EXPECT_FALSE(game.PlayerHoldsLastBid()) << context;
                }
            }
        }
    }
}

TEST(AuctionRules, TheCallsComeThreeSecondsApartAndABidStartsThemAgain) {
    engine::Random::Seed(3);
    Game game;
    game.Begin(23400, Game::DrawBidders());
    float seconds = 0;
    std::vector<std::pair<int, float>> calls;
    while (calls.size() < 2) {
        const Game::News news = game.Step(0.1F);
        seconds += 0.1F;
        if (news.call > 0) calls.emplace_back(news.call, seconds);
        // Checked inside the loop, so an auction that never reaches its second call fails after
        // 600 game seconds.
        ASSERT_LT(seconds, 600);
    }
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 2);
    // Time moves in steps of 0.1, so a three-second pause is seen one step late, as 3.1. The
    // tolerance is half a step, and a pause one step longer or shorter fails.
    EXPECT_NEAR(calls[1].second - calls[0].second, 3.1F, 0.05F);

    const std::int64_t price = game.Price();
    // The bid below is valid only if the writer is not already the last bidder. Afterwards the
    // same question must be answered with no, as nobody may raise himself.
    ASSERT_TRUE(game.CanPlayerBid());
    game.PlayerBid();
    EXPECT_EQ(game.Price(), price + Game::PriceStep(23400));
    EXPECT_EQ(game.Calls(), 0);
    EXPECT_FALSE(game.CanPlayerBid());
}

TEST(RecapVerdicts, GradesSalesAndAuctionsAtTheirEdges) {
    // Sales are given in tenths of the expectation, so 16 reads "160%". At exactly 16 the grade is
    // still the second best, and 17 reaches the best.
    for (const auto& [soldOut, percent, grade] : {std::tuple{16, "160%", "比预期略高！"},
                                                  {17, "170%", "远超预期！"},
                                                  {12, "120%", "与预期相符！"},
                                                  {8, "80%", "低于预期！"}}) {
        const RecapVerdicts::Verdict verdict = RecapVerdicts::OfSale(soldOut);
        EXPECT_EQ(verdict.percent, percent);
        EXPECT_EQ(verdict.grade, grade);
    }
    // The last row shows that the grade uses the exact money: 16001 still reads "160%" but already
    // gets the top grade.
    for (const auto& [money, percent, grade] : {std::tuple{16000, "160%", "比预期略高！"},
                                                {12000, "120%", "与预期相符！"},
                                                {8000, "80%", "低于预期！"},
                                                {16001, "160%", "远超预期！"}}) {
        EXPECT_EQ(RecapVerdicts::OfAuction(10000, money, false).percent, percent);
        EXPECT_EQ(RecapVerdicts::OfAuction(10000, money, true).grade, grade);
    }
    // 7700 of 23400 is 32.9 %, shown as "33%", so the percentage is rounded and not cut.
    const RecapVerdicts::Verdict caught = RecapVerdicts::OfAuction(23400, 7700, false);
    EXPECT_EQ(caught.percent, "33%");
    EXPECT_EQ(caught.grade, "低于预期！");
    EXPECT_THAT(RecapVerdicts::AfterAuction(false, true), testing::HasSubstr("扣掉了30%的版权收入"));
    EXPECT_THAT(RecapVerdicts::AfterAuction(true, false), testing::HasSubstr("小把戏"));
}

// Signs the TV letter of a serial on a level-3 site, which opens the auction.
AuctionPanel& OpenAuctionByTheLetter() {
    Setups::StartSerial({.siteLevel = 3});
    // Notices from starting the serial are cleared before the letter is opened and tapped.
    Setups::DismissNotices();
    LetterManerge::S->LetterNew(10004, "环宇", LetterManerge::kNoSeal);
    LetterManerge::S->OpenLetterList(Node::Create("mail", Scene::Find("Canvas/Panel")));
    Script::Run("tap 环宇视频\ntap btn_sign");
    Node room = Scene::Find("AuctionPanel");
    EXPECT_TRUE(room);
    return *room.Get<AuctionPanel>();
}

TEST(Auction, FromTheLetterThroughTheRecapTimeStandsStillAndTheMoneyComesOnce) {
    AuctionPanel& auction = OpenAuctionByTheLetter();
    const AuctionGame& game = auction.Game();
    const std::int64_t init = game.InitPrice();
    // The amount on show at the start is one step above the opening price: an initial price of
    // 23400 would read 12000元.
    Player::Expect(std::to_string(AuctionGame::StartPrice(init) + AuctionGame::PriceStep(init)) + "元");
    EXPECT_FALSE(Main::TimeFlow);

    Player::Tap("btn_offer");
    Player::Until("第一次");
    Player::Expect(std::to_string(game.Price()) + "第一次");
    EXPECT_FALSE(Main::TimeFlow);
    // Waits for the recap itself instead of a fixed time, because the length of the auction
    // depends on the bidders.
    Player::WaitUntil([] { return static_cast<bool>(Scene::Find("ReviewPanel")); }, "the recap");
    const std::int64_t money = game.Money();
    const TheUpdateingBookItem& serial = *TheUpdatingBook::Running();
    // By the time the recap opens, the contract is signed and the income is entered in the serial,
    // although the writer's own money is paid only on the tap further down.
    EXPECT_EQ(serial.Sign4, SignStage::kSigned);
    EXPECT_EQ(serial.Shourus[IncomeSlot::kTv], money);
    EXPECT_FALSE(Scene::Find("Hetong(Clone)"));

    Player::Until("收下奖励");
    Player::Expect(std::to_string(money) + "元");
    Player::Wait(1.5F);
    // Read right before the tap, so the difference afterwards is the reward alone.
    const std::int64_t before = Main::Money();
    Player::Tap("收下奖励");
    EXPECT_EQ(Main::Money(), before + money);
    Player::Until("拍卖的价格");  // The editor's comment.
    EXPECT_FALSE(Main::TimeFlow);
    Setups::DismissNotices();
    // One more step after the notices are gone gives a second payment the chance to show up, and
    // the money is then compared again.
    Player::Step();
    EXPECT_EQ(Main::Money(), before + money);
    // A count above 0 would mean that a closed panel still holds time back. The short wait that
    // follows lets the clock start again before it is checked.
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    Player::Wait(0.1F);
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(Auction, InTheRoomTheHammerFallsHoweverTheWriterTaps) {
    for (const Way way : {Way::Never, Way::Always, Way::DuringCalls}) {
        // Each way of bidding runs in a process of its own, so panels and singletons left by one
        // auction cannot reach the next.
        ASSERT_TRUE(Process::RunApart([way] {
            AuctionPanel& auction = OpenAuctionByTheLetter();
            const AuctionGame& game = auction.Game();
            // The writer acts once a second for at most 600 rounds, and the loop ends early as
            // soon as the recap is there.
            for (int second = 0; second < 600 && !Scene::Find("ReviewPanel"); ++second) {
                if (way == Way::Always || (way == Way::DuringCalls && game.Calls() > 0)) Player::Tap("btn_offer");
                Player::Wait(1);
            }
            EXPECT_TRUE(Scene::Find("ReviewPanel")) << static_cast<int>(way);
        }));
    }
}

// Leaving early would skip the hammer and with it the recap that pays, so neither the escape key
// nor a close button may end the auction.
TEST(Auction, TheRoomHasNoWayOutButTheHammer) {
    OpenAuctionByTheLetter();
    Player::Key("escape");
    Player::Step();
    EXPECT_TRUE(Scene::Find("AuctionPanel"));
    EXPECT_FALSE(Player::CanTap("btn_close"));
}

}  // namespace

namespace {

TEST(Recap, TheSigningSaleHandsOverToTheRecapWhichPaysOnceAndLeavesTheEditorsWord) {
    const TheUpdateingBookItem& serial = Setups::StartSerial({.siteLevel = 2});
    Setups::DismissNotices();
    EventMake::S->CreatTongzhi(EventMake::Pages{"签售会就要开始了！"}, {}, EventIndex::signingSale, false, {},
                               NPCType::bianji);
    Player::Until("签售会就要开始了");
    Setups::DismissNotices();
    // Taps for as long as the button accepts it, with 60 taps as a limit in case it never goes
    // away.
    for (int tap = 0; tap < 60 && Player::CanTap("hitButton"); ++tap) {
        Player::Tap("hitButton");
        Player::Wait(0.1F);
    }
    Player::Wait(2.5F);
    Player::Tap("查看战果");
    EXPECT_FALSE(Main::TimeFlow);

    Player::Until("收下奖励");
    Player::Expect("签售会回顾！");
    // The copies are read only now, since the tapping decided them. Each copy pays one unit, so
    // the same number is expected in the text and in the money.
    const std::int64_t copies = serial.San[TheUpdateingBookItem::kSaleCopies];
    Player::Expect(std::to_string(copies) + "册");
    const std::int64_t before = Main::Money();
    Player::Tap("收下奖励");
    EXPECT_EQ(Main::Money(), before + copies);
    Player::Until("首发销量已经出炉了");
    Setups::DismissNotices();
    // The pause gives a second payment time to arrive before the money is compared again.
    Player::Wait(0.1F);
    EXPECT_EQ(Main::Money(), before + copies);
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    Player::Expect("后面的剧情怎么写？");  // The resting writer goes on to the next chapter.
}

TEST(Recap, HasNoFormForAFilm) {
    Setups::StartRole();
    PanelMgr::Instance().OpenPanel<ReviewPanel>(PanelParentType::None, ReviewType::Movies, 100, 100,
                                                std::vector<AwardData>{});
    // The panel needs a step to turn itself off. It must then be inactive and hold no time block,
    // or the game would stand still with nothing on screen to close.
    Player::Step();
    EXPECT_FALSE(Scene::Find("ReviewPanel").IsActive());
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
}

}  // namespace
