#pragma once

#include <string>

enum class GameVipType { None = 0, Proficient = 1, Vip = 2 };

// One step of a phone game's VIP or proficiency ladder. Only the half that `vipType` names is filled.
struct PlayGameData {
    GameVipType vipType = GameVipType::None;

    // The VIP ladder, climbed by spending money.
    int vipLevel = 0;
    int playNeedMoney = 0;  // On top of a play's base cost.
    int totalUsedMoney = 0;
    int curLevelNeedMoney = 0;  // The total at which this level starts.
    int nextLevelNeedMoney = 0;
    int vipAddAward = 0;
    int moneyTotalConsume = 0;  // Paid by the last play.
    int minVip = 0;
    int maxVip = 0;
    bool fullVip = false;

    // The proficiency ladder, climbed by spending energy.
    std::string proficiencyLevel{};
    int playNeedStrength = 0;  // On top of a play's base cost.
    int totalUsedStrength = 0;
    int curProficientNeedStrength = 0;  // The total at which this level starts.
    int nextLevelNeedStrength = 0;
    int proficientAddAward = 0;
    int proficientTotalConsume = 0;  // Paid by the last play.
    std::string minProficient{};
    std::string maxProficient{};
    bool fullStgrength = false;
};
