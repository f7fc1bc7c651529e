#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the JSON state files of a slot hold. The fields are named as the files' keys.

// "JsonPerson.json": the writer, the clock and the money.
struct RoleSaves {
    std::string Name;
    int Light = 0;
    int Fans = 0;
    std::int64_t Money = 0;
    std::array<int, 4> Skills{};
    int Speed = 0;
    int Day = 1;
    int Moon = 1;
    std::vector<int> Guides;
    int Age = 0;
    int Higest = 0;  // The best subscription count.
    int Level = 0;   // Of the activity window.
    int Enegy = 0;
    std::array<int, 3> Days{};  // The dates that the NPC dialog keeps.
    std::array<int, 3> Moons{};
    std::vector<bool> Celus;  // The strategy combinations discovered.
    std::vector<int> Type;    // The strategy effects in force; never read back.
    int Houre = 8;
};

// "HouseFile.json": the home, and the move and deliveries under way.
struct HouseSaves {
    int HouseLevel = 1;
    int DeskLevel = 0;
    int BedLevel = 0;
    int BookcaseLevel = 0;
    int AircontrolLevel = 0;
    int TVLevel = 0;
    int HouseJindu = 0;
    int JiajuJindu = 0;
    std::vector<std::string> Up;  // The kinds of furniture on their way.
    bool HL = false;              // A move is under way.
    bool JL = false;              // A delivery is.
    int WorkTimeNoticeControl = 0;
    int FansLetterBoxControl = 0;
    int PatControl = 0;
    int RewardShowBoxControl = 0;
};

// "DraftFile.json": the draft in progress.
struct CaogaoSaves {
    int TTt = 0;  // The theme.
    int TTa = 0;  // The type.
    std::array<int, 4> EndNum{};
    std::array<int, 4> NowNum{};
    int Process = 0;  // Writing hours done.
};
