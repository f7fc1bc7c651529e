#pragma once

#include <array>
#include <vector>

#include "rewards/awards/AwardData.h"

struct GFLotterySetting;

enum class GFLotteryType { None = 0, FoodOrDrink = 1, Prop = 2, FreeAd = 3 };

// One draw of the lottery, with or without the machine: pull after pull, each giving a prize times a multiplier,
// until the chances are lost.
class LotteryDraw {
public:
    static constexpr int drawsPerDay = 20;
    static constexpr int cooldownSeconds = 300;
    static constexpr std::array<int, 3> multipliers{1, 2, 5};

    // Where the two reels stop: indexes into Rows and `multipliers`.
    struct Stop {
        int prize = 0;
        int multiplier = 0;
    };

    // A draw for the account as it stands, among all prizes but treasures at their top level.
    static LotteryDraw Begin();

    const std::vector<const GFLotterySetting*>& Rows() const { return rows; }
    bool HasChanceLeft() const { return chancesLeft > 0; }

    // One pull: pick, give (answering what was given), and roll whether a chance is lost.
    Stop PickStop() const;
    std::vector<AwardData> Give(Stop stop);
    void RollForLoss();

    // The sum of the multipliers won, as a percentage.
    int Percent() const { return multiplierSum * 100; }
    // Opens the reward dialog with everything won.
    void ShowPrizes() const;

private:
    std::vector<const GFLotterySetting*> rows;
    std::vector<int> weights;
    std::vector<AwardData> prizes;
    int chancesLeft = 0;
    int pulls = 0;
    int multiplierSum = 0;
};
