#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One row of the finished-books list, as kept in "FinshLits.json".
struct FinshedBooks {
    std::string Name;
    int64_t Money = 0;     // All income.
    std::string Dingyue;   // Subscribers.
    std::string Zishu;     // Words.
    int64_t Chuban = 0;    // Income from print.
    int64_t Piaofang = 0;  // Income from the film.
    int Award = 0;
    std::string Scoer;
    std::optional<std::string> Type;
    std::optional<std::string> Theme;
    int Qianyue = 0;   // The contract's SignStage.
    int Shangjia = 0;  // The shelf's.
};
