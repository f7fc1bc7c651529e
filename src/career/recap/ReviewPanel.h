#pragma once

#include <cstdint>
#include <vector>

#include "shell/panels/PanelBase.h"

struct AwardData;

enum class ReviewType { None = 0, Sales = 1, Auctions = 2, Movies = 3 };

// Looks back on a signing sale or an auction, and pays the money among its rewards when it closes.
class ReviewPanel : public PanelBase {
public:
    // For a sale, `expected` is the expected sales and `result` the copies gone from the pile; for an auction they
    // are the initial price and the money made.
    void Init(ReviewType type, int64_t expected, int64_t result, const std::vector<AwardData>& rewards,
              bool computerBidderWon = false);
};
