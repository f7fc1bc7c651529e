#pragma once

#include <cstdint>
#include <string>

struct TreasureSetting;
namespace RoleData {
class TreasureEffectData;
}

// What it takes to compose a treasure and to star it up, and how its effects read.
namespace TreasureRules {

// A treasure known only by its shards is at level -1; composing brings it to 0, and each star adds one.
inline constexpr int topLevel = 5;
inline constexpr int starsInARow = 9;

struct Cost {
    std::uint64_t shards = 0;
    std::uint64_t points = 0;
};
// The cost of the step that starts at `level`; nothing at the top.
Cost NextStepCost(const TreasureSetting& treasure, int level);

// "灵感上限：20", with the next level's gain in green while there is one.
std::string EffectLine(const RoleData::TreasureEffectData& effect, int level);

// The account's gold-finger points.
std::uint64_t PointsHeld();

}  // namespace TreasureRules
