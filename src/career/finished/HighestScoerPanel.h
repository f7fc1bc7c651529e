#pragma once

#include "career/finished/HighestScoer.h"

// The second window of the local high scores: it clicks as it opens, writes large scores short with 万 and 亿, and
// offers the site-wide ranking, which is not open yet.
class HighestScoerPanel : public HighestScoer {
public:
    static constexpr const char* kRankToast = "该功能维护中，敬请期待！";

    void Creat() override;
};
