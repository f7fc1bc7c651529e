#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The TV-rights auction without its room: three computer bidders with a secret expectation and three stars of
// patience, and the writer in the fourth seat. Bids come every two seconds; when nobody bids any more, the auctioneer
// calls the price three times, three seconds apart, and the hammer falls three seconds after the third call.
class AuctionGame {
public:
    static constexpr int kSeats = 4;
    static constexpr int kPatience = 3;
    static constexpr int kCalls = 3;
    static constexpr float kBidPause = 2;
    static constexpr float kCallPause = 3;

    struct Bidder {
        std::string name;
        bool isPlayer = false;
        int lowPercent = 0;   // The expectation is drawn from these percents of the initial price,
        int highPercent = 0;  // the upper one excluded.
        std::string portrait;
    };

    struct Seat {
        Bidder bidder;
        std::int64_t expectedPrice = 0;
        int patience = kPatience;
    };

    // What changed in one call, for the room to show.
    struct News {
        int bidder = -1;             // The seat that raised the price.
        std::vector<int> starsLost;  // Seats that lost a star of patience.
        int call = 0;                // 1 to 3: the auctioneer called the price.
        bool hammer = false;         // The hammer is falling.
    };

    // The rules as values.
    static std::int64_t StartPrice(std::int64_t initPrice);
    static std::int64_t PriceStep(std::int64_t initPrice);
    static std::int64_t ExpectedPrice(int percent, std::int64_t initPrice);
    // The chance in percent that a rival's raise to `price` costs a bidder a star.
    static int PatienceLossChance(std::int64_t price, std::int64_t expectedPrice);
    // The writer who holds the last bid loses it and gets 70 % of the last computer bid.
    static std::int64_t Proceeds(bool playerHoldsLastBid, std::int64_t lastComputerPrice, std::int64_t price);

    // The three computer bidders, each with a shuffled range, in shuffled order, and the writer last.
    static std::array<Bidder, kSeats> DrawBidders();

    // Seats the bidders, draws their expectations and places the first computer bid.
    News Begin(std::int64_t initialPrice, const std::array<Bidder, kSeats>& bidders);
    // Seconds of the room's clock, already multiplied by the speed.
    News Step(float seconds);
    // The writer raises the price; refused while the writer holds the bid or the hammer is falling.
    News PlayerBid();
    bool CanPlayerBid() const;
    // The hammer has come down.
    void Strike() { struck = true; }

    bool IsSold() const { return struck; }
    bool PlayerHoldsLastBid() const { return current == player; }
    std::int64_t Money() const { return Proceeds(PlayerHoldsLastBid(), lastNPCPrice, curPrice); }

    std::int64_t InitPrice() const { return initPrice; }
    std::int64_t Price() const { return curPrice; }
    std::int64_t NextPrice() const { return curPrice + step; }
    std::int64_t LastComputerPrice() const { return lastNPCPrice; }
    int Current() const { return current; }
    int PlayerSeat() const { return player; }
    int Calls() const { return hostSpeakIndex; }
    // Seconds left in the pause before the next computer bid, 0 outside one.
    float BidPauseLeft() const { return startWait ? kBidPause - waitNextTimer : 0; }
    const std::array<Seat, kSeats>& Seats() const { return seats; }

private:
    void ChooseNextBid(News& news);
    void Bid(int seat, News& news);
    void StartCalls();

    std::array<Seat, kSeats> seats{};
    std::int64_t initPrice = 0;
    std::int64_t curPrice = 0;
    std::int64_t lastNPCPrice = 0;
    std::int64_t step = 1;
    int current = -1;
    int player = -1;
    bool startWait = false;
    float waitNextTimer = 0;
    bool startWaitHostSpeak = false;
    float hostSpeakTimer = 0;
    int hostSpeakIndex = 0;
    bool hammering = false;
    bool struck = false;
};
