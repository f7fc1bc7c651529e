/*
 * Runs the auction as a small state machine without any display. Begin resets it and places the
 * first bid; after that Step moves the clock, and PlayerBid may cut in. At any time it is either
 * in the pause after a bid or in the auctioneer's calls: a bid starts the pause, and the calls
 * start when no computer is left to raise. After the last call `hammering` ends both, and the
 * owner reports the stroke through Strike. Each step returns News, so the caller need not compare
 * states.
 */
#include "career/auction/AuctionGame.h"

#include <algorithm>

#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/RandomManager.h"

namespace {

constexpr std::int64_t kCutFrom = 220;        // Start prices from here on are cut to their leading digits,
constexpr std::int64_t kLeadingBelow = 1100;  // keeping a number below this.
constexpr std::int64_t kRoundStepFrom = 200;  // Steps from here on keep only their first digit.
constexpr int kStepDivisor = 20;
constexpr float kPenaltyShare = 0.7F;

struct Range {
    int low;
    int high;
};
constexpr std::array<Range, 3> kComputerRanges{{{50, 81}, {80, 121}, {120, 151}}};
constexpr Range kPlayerRange{100, 121};
constexpr std::array<const char*, 3> kComputerNames{"周制片", "林总监", "唐经理"};
constexpr std::array<const char*, 3> kComputerPortraits{"img_paimai_ren_4", "img_paimai_ren_3", "img_paimai_ren_2"};

std::int64_t Power10(int k) {
    std::int64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

}  // namespace

// Halves the initial price and, from kCutFrom on, keeps its two or three leading digits: 25700
// gives 12850, k ends at 3, and the result is 12000.
std::int64_t AuctionGame::StartPrice(std::int64_t init) {
    std::int64_t s = init / 2;
    if (init < kCutFrom) return s;
    int k = 1;
    while (s / Power10(k - 1) >= kLeadingBelow) ++k;
    return s / Power10(k) * Power10(k);
}

// A twentieth of the initial price, cut to its first digit for larger prices: 25700 gives 1285 and
// then 1000. It is at least 1, so that each bid raises the price.
std::int64_t AuctionGame::PriceStep(std::int64_t init) {
    std::int64_t t = init / kStepDivisor;
    if (init >= kRoundStepFrom) {
        std::int64_t unit = 1;
        while (t / unit >= 10) unit *= 10;
        t = t / unit * unit;
    }
    return std::max<std::int64_t>(t, 1);
}

std::int64_t AuctionGame::ExpectedPrice(int percent, std::int64_t init) {
    const float price = static_cast<float>(percent) * 0.01F * static_cast<float>(init);
    // The lower bound of 1 keeps PatienceLossChance from dividing by zero.
    return std::max<std::int64_t>(Arithmetic::Truncate64(price), 1);
}

// The percentage by which the price exceeds the expectation: 1250 against 1000 gives 25. It is
// zero or negative up to the expectation and passes 100 beyond twice that.
int AuctionGame::PatienceLossChance(std::int64_t price, std::int64_t expected) {
    const float over = (static_cast<float>(price) / static_cast<float>(expected) - 1) * 100;
    return Arithmetic::Truncate(over);
}

std::int64_t AuctionGame::Proceeds(bool playerHoldsLastBid, std::int64_t lastComputerPrice, std::int64_t price) {
    if (!playerHoldsLastBid) return price;
    return Arithmetic::Truncate64(static_cast<float>(lastComputerPrice) * kPenaltyShare);
}

std::array<AuctionGame::Bidder, AuctionGame::kSeats> AuctionGame::DrawBidders() {
    std::vector<Range> ranges(kComputerRanges.begin(), kComputerRanges.end());
    // Ranges are shuffled apart from the names, so a bidder's name and portrait tell nothing about
    // how high he will go.
    CommonUtil::Shuffle(ranges);
    std::vector<Bidder> computers;
    for (size_t i = 0; i < kComputerNames.size(); ++i) {
        computers.push_back({kComputerNames[i], false, ranges[i].low, ranges[i].high, kComputerPortraits[i]});
    }
    CommonUtil::Shuffle(computers);
    return {computers[0], computers[1], computers[2],
            Bidder{"玩家", true, kPlayerRange.low, kPlayerRange.high, "img_paimai_ren_1"}};
}

AuctionGame::News AuctionGame::Begin(std::int64_t initialPrice, const std::array<Bidder, kSeats>& bidders) {
    *this = AuctionGame{};
    initPrice = initialPrice;
    curPrice = lastNPCPrice = StartPrice(initialPrice);
    step = PriceStep(initialPrice);
    for (int i = 0; i < kSeats; ++i) {
        const Bidder& b = bidders[i];
        seats[i] = {b, ExpectedPrice(RandomManager::Next(b.lowPercent, b.highPercent), initialPrice), kPatience};
        if (b.isPlayer) player = i;
    }
    News news;
    // No seat holds a bid yet, so all computers can be drawn for the first one.
    ChooseNextBid(news);
    return news;
}

AuctionGame::News AuctionGame::Step(float seconds) {
    News news;
    if (startWait) {
        waitNextTimer += seconds;
        if (waitNextTimer >= kBidPause) {
            startWait = false;
            ChooseNextBid(news);
        }
    } else if (startWaitHostSpeak) {
        hostSpeakTimer += seconds;
        if (hostSpeakTimer > kCallPause) {
            startWaitHostSpeak = false;
            if (hostSpeakIndex < kCalls) {
                news.call = ++hostSpeakIndex;
                hostSpeakTimer = 0;
                // The wait is switched on again only while calls remain. After the hammer both
                // waits are off, and further steps return empty news.
                startWaitHostSpeak = true;
            } else {
                hammering = true;
                news.hammer = true;
            }
        }
    }
    return news;
}

bool AuctionGame::CanPlayerBid() const {
    return (startWait || startWaitHostSpeak) && current != player && !hammering;
}

AuctionGame::News AuctionGame::PlayerBid() {
    News news;
    if (!CanPlayerBid()) return news;
    startWait = false;
    current = player;
    Bid(player, news);
    waitNextTimer = 0;
    // The writer's raise also breaks off any calls, and the computers get a full new pause before
    // they answer.
    startWait = true;
    return news;
}

void AuctionGame::ChooseNextBid(News& news) {
    std::vector<int> candidates;
    for (int i = 0; i < kSeats; ++i) {
        // The holder of the bid never raises himself, so the calls also start when he is the only
        // computer with patience left.
        if (i != current && i != player && seats[i].patience > 0) candidates.push_back(i);
    }
    if (candidates.empty()) return StartCalls();
    current = candidates[RandomManager::Next(0, static_cast<int>(candidates.size()))];
    Bid(current, news);
    waitNextTimer = 0;
    startWait = true;
}

void AuctionGame::Bid(int seat, News& news) {
    startWaitHostSpeak = false;
    hostSpeakIndex = 0;
    if (!seats[seat].bidder.isPlayer) lastNPCPrice = curPrice;
    curPrice += step;
    news.bidder = seat;
    // Each other computer with patience left tests the new price and loses at most one star per
    // bid. A chance of 100 or more always costs one, as the draw stays below 100.
    for (int i = 0; i < kSeats; ++i) {
        Seat& rival = seats[i];
        if (i == seat || rival.bidder.isPlayer || rival.patience == 0) continue;
        const int chance = PatienceLossChance(curPrice, rival.expectedPrice);
        if (chance > 0 && RandomManager::Next(0, 100) < chance) {
            --rival.patience;
            news.starsLost.push_back(i);
        }
    }
}

void AuctionGame::StartCalls() {
    // The first call comes only after a full kCallPause, which leaves the writer time to raise.
    hostSpeakTimer = 0;
    hostSpeakIndex = 0;
    startWaitHostSpeak = true;
}
