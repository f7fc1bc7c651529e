#pragma once

#include <vector>

#include "engine/Engine.h"
#include "rules/manager/RankRows.h"

// The monthly award ceremony, and the month-ticket rankings that it is held on.
class E_Jiang : public Component {
public:
    // At the end of a month, before the calendar moves: this month's ranking becomes last month's, and the new one
    // is taken with its first three places.
    static void RefreshMoonCardRankList();

    // In place order. They last as long as the process and are not saved.
    static inline std::vector<MoonCardRangeData> _MoonCardDataThisMonthList;
    static inline std::vector<MoonCardRangeData> _MoonCardDataLastMonthList;
    static inline MoonCardRangeData firstMoonCardData;
    static inline MoonCardRangeData secondMoonCardData;
    static inline MoonCardRangeData thirdMoonCardData;
};
