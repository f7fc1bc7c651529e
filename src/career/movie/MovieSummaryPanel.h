#pragma once

#include <cstdint>
#include <vector>

#include "shell/panels/PanelBase.h"

struct AwardData;

// Sums up a film whose run has ended, and pays the author's income.
class MovieSummaryPanel : public PanelBase {
public:
    void Init(int64_t authorIncome, const std::vector<AwardData>& rewards);
};
